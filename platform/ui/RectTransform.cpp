#include "platform/ui/RectTransform.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/ui/Canvas.h"

#include <cmath>

namespace Engine {

BALTRIX_REGISTER_COMPONENT(RectTransform)

Vector2 Apply(const Affine2& m, Vector2 p) {
  const glm::vec3 r = m * glm::vec3(p, 1);
  return {r.x, r.y};
}

namespace {

// The canvas that lays this object out as its root: one on the object itself with no canvas above.
Canvas* RootCanvasOn(const RectTransform& r) {
  auto* c = r.gameObject().GetComponent<Canvas>();
  return c && c->isRootCanvas() ? c : nullptr;
}

Affine2 Translate(Vector2 t) {
  Affine2 m(1.0f);
  m[2] = glm::vec3(t, 1);
  return m;
}

}  // namespace

RectTransform* RectTransform::ParentRect() const {
  for (Transform* p = transform().parent(); p; p = p->parent())
    if (auto* r = p->gameObject().GetComponent<RectTransform>()) return r;
  return nullptr;
}

Canvas* RectTransform::canvas() const {
  for (Transform* t = &transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) return c;
  return nullptr;
}

Rect RectTransform::rect() const {
  Vector2 size;
  Vector2 p = pivot;
  if (Canvas* c = RootCanvasOn(*this)) {
    size = c->canvasSize();
    p = {0.5f, 0.5f};
  } else {
    const RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent ? parent->rect().size() : Vector2(0, 0);
    size = parentSize * (anchorMax - anchorMin) + sizeDelta;
  }
  return {-p.x * size.x, -p.y * size.y, size.x, size.y};
}

Affine2 RectTransform::LocalToScreen() const {
  if (Canvas* c = RootCanvasOn(*this)) return c->CanvasToScreen();
  const RectTransform* parent = ParentRect();
  const Affine2 parentToScreen = parent ? parent->LocalToScreen() : Affine2(1.0f);
  const Rect pr = parent ? parent->rect() : Rect{};
  const Vector2 anchorPoint = pr.min() + pr.size() * (anchorMin + (anchorMax - anchorMin) * pivot);

  const float angle = transform().localEulerAngles().z * Deg2Rad;
  const Vector3 s = transform().localScale();
  const float c = std::cos(angle), sn = std::sin(angle);
  Affine2 turnAndScale(1.0f);
  turnAndScale[0] = glm::vec3(c * s.x * displayScale.x, sn * s.x * displayScale.x, 0);
  turnAndScale[1] = glm::vec3(-sn * s.y * displayScale.y, c * s.y * displayScale.y, 0);
  return parentToScreen * Translate(anchorPoint + anchoredPosition) * turnAndScale;
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
  const Rect r = rect();
  const Affine2 m = LocalToScreen();
  return {Apply(m, r.min()), Apply(m, {r.x, r.y + r.height}), Apply(m, r.max()), Apply(m, {r.x + r.width, r.y})};
}

Vector2 RectTransform::ScreenCenter() const { return Apply(LocalToScreen(), rect().center()); }

bool RectTransform::Contains(Vector2 screenPoint) const {
  const Affine2 m = LocalToScreen();
  // A rect scaled to nothing covers nothing (and has no inverse).
  if (std::abs(glm::determinant(m)) < 1e-12f) return false;
  return rect().Contains(Apply(glm::inverse(m), screenPoint));
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
  const RectTransform* parent = ParentRect();
  const Vector2 parentSize = parent ? parent->rect().size() : Vector2(0, 0);
  const int axis = horizontal ? 0 : 1;
  sizeDelta[axis] = size - parentSize[axis] * (anchorMax[axis] - anchorMin[axis]);
}

void RectTransform::Fields(FieldVisitor& v) {
  Field(v, "anchorMin", anchorMin);
  Field(v, "anchorMax", anchorMax);
  Field(v, "pivot", pivot);
  Field(v, "anchoredPosition", anchoredPosition);
  Field(v, "sizeDelta", sizeDelta);
}

}  // namespace Engine
