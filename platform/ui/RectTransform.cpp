/*
 * Turns anchors, pivot, offset and size into a Placement: a rect in the object's own space plus
 * the map from there to the screen. Place recurses up the parent rects until it meets a root
 * canvas or runs out of parents, then PlaceRoot starts the chain and PlaceIn adds one level on the
 * way back down. Nothing is cached, so rect(), LocalToScreen(), the corners and the hit test each
 * walk the whole chain again.
 */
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

}  // namespace

// Ancestors without a RectTransform are skipped, so their own position and scale do not enter the
// placement.
RectTransform* RectTransform::ParentRect() const {
  for (Transform* p = transform().parent(); p; p = p->parent())
    if (auto* r = p->gameObject().GetComponent<RectTransform>()) return r;
  return nullptr;
}

// The search starts at the object itself and passes over disabled canvases to the next one above.
Canvas* RectTransform::canvas() const {
  for (Transform* t = &transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) return c;
  return nullptr;
}

Placement RectTransform::PlaceRoot() const {
  if (Canvas* c = RootCanvasOn(*this)) {
    const Vector2 size = c->canvasSize();
    return {{-size.x / 2, -size.y / 2, size.x, size.y}, c->CanvasToScreen()};
  }
  // Without a root canvas the parent is an empty rect at the screen's origin with an identity map,
  // so anchors add nothing and units are pixels.
  return PlaceIn(Placement{});
}

Placement RectTransform::PlaceIn(const Placement& parent) const {
  const Rect& pr = parent.rect;
  // In a parent 800 wide, anchors 0 to 1 with a sizeDelta of -20 give a width of 780; equal
  // anchors make sizeDelta the whole size.
  const Vector2 size = pr.size() * (anchorMax - anchorMin) + sizeDelta;
  const Vector2 anchorPoint = pr.min() + pr.size() * (anchorMin + (anchorMax - anchorMin) * pivot);

  const Vector3 s = transform().localScale();
  const Vector2 scale = Vector2(s.x, s.y) * displayScale;
  // glm matrices are stored by column: the first two hold the scaled, turned axes and the third
  // the pivot's position in the parent.
  Affine2 own(1.0f);
  own[0] = glm::vec3(scale.x, 0, 0);
  own[1] = glm::vec3(0, scale.y, 0);
  // Only a turned rect pays for reading its angle back.
  if (const Quaternion q = transform().localRotation(); q != Quaternion(1, 0, 0, 0)) {
    const float angle = EulerAngles(q).z * Deg2Rad;
    const float c = std::cos(angle), sn = std::sin(angle);
    own[0] = glm::vec3(c * scale.x, sn * scale.x, 0);
    own[1] = glm::vec3(-sn * scale.y, c * scale.y, 0);
  }
  own[2] = glm::vec3(anchorPoint + anchoredPosition, 1);
  // The rect is laid around the pivot, which is why scale and rotation leave the pivot where it
  // is.
  return {{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y}, parent.toScreen * own};
}

Placement RectTransform::Place() const {
  if (RootCanvasOn(*this)) return PlaceRoot();
  const RectTransform* parent = ParentRect();
  return parent ? PlaceIn(parent->Place()) : PlaceRoot();
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
  const auto [r, m] = Place();
  return {Apply(m, r.min()), Apply(m, {r.x, r.y + r.height}), Apply(m, r.max()), Apply(m, {r.x + r.width, r.y})};
}

Vector2 RectTransform::ScreenCenter() const {
  const auto [r, m] = Place();
  return Apply(m, r.center());
}

bool RectTransform::Contains(Vector2 screenPoint) const { return PlacedContains(Place(), screenPoint); }

bool PlacedContains(const Placement& p, Vector2 screenPoint) {
  // A rect scaled to nothing covers nothing (and has no inverse).
  if (std::abs(glm::determinant(p.toScreen)) < 1e-12f) return false;
  return p.rect.Contains(Apply(glm::inverse(p.toScreen), screenPoint));
}

void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
  const RectTransform* parent = ParentRect();
  const Vector2 parentSize = parent ? parent->rect().size() : Vector2(0, 0);
  const int axis = horizontal ? 0 : 1;
  // Solves the size formula of PlaceIn for sizeDelta: for a size of 300 in a parent of 800 with
  // anchors 0 to 0.5, it stores 300 - 400 = -100.
  sizeDelta[axis] = size - parentSize[axis] * (anchorMax[axis] - anchorMin[axis]);
}

void RectTransform::Fields(FieldVisitor& v) {
  BALTRIX_FIELD(v, anchorMin);
  BALTRIX_FIELD(v, anchorMax);
  BALTRIX_FIELD(v, pivot);
  BALTRIX_FIELD(v, anchoredPosition);
  BALTRIX_FIELD(v, sizeDelta);
}

}  // namespace Engine
