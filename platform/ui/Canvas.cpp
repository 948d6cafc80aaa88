/*
 * Works out how canvas units map to screen pixels and passes pointers from the InputService to the
 * EventSystem. The size, rectangle and matrix all derive from scaleFactor, so they agree on one
 * scale. OnEnable registers the canvas with both services and OnDisable takes it out again.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/input/InputService.h"
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

namespace Engine {

BALTRIX_REGISTER_COMPONENT(Canvas)

Vector2 Canvas::screenSize() const {
  const auto* input = world().FindService<InputService>();
  // Without an input service the screen counts as the reference resolution, which gives a scale of
  // 1.
  return input ? input->screenSize : referenceResolution;
}

float Canvas::scaleFactor() const {
  const Vector2 screen = screenSize();
  // Stated as a negation so that NaN sizes also end here, before a division by zero or the
  // logarithm of zero.
  if (!(referenceResolution.x > 0 && referenceResolution.y > 0 && screen.x > 0 && screen.y > 0)) return 1;
  const float byWidth = screen.x / referenceResolution.x;
  const float byHeight = screen.y / referenceResolution.y;
  if (scaleMode == CanvasScaleMode::ShrinkToFit) return std::min(byWidth, byHeight);
  // Blending in log space treats doubling and halving alike.
  const float t = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Ratios of 2 and 0.5 at t = 0.5 give 2^0 = 1, where a plain average would give 1.25.
  return std::exp2(std::log2(byWidth) * (1 - t) + std::log2(byHeight) * t);
}

Vector2 Canvas::canvasSize() const {
  if (scaleMode == CanvasScaleMode::ShrinkToFit) return referenceResolution;
  return screenSize() / scaleFactor();
}

Rect Canvas::screenRect() const {
  const Vector2 size = canvasSize() * scaleFactor();
  // Half the leftover goes on each side: 1080x1920 on a 1080x2400 screen has scale 1 and origin
  // (0, 240).
  const Vector2 origin = (screenSize() - size) * 0.5f;
  return {origin.x, origin.y, size.x, size.y};
}

Affine2 Canvas::CanvasToScreen() const {
  const float s = scaleFactor();
  Affine2 m(1.0f);
  // Columns: two for the scale, then the translation that puts the canvas origin at the area's
  // centre.
  m[0] = glm::vec3(s, 0, 0);
  m[1] = glm::vec3(0, s, 0);
  m[2] = glm::vec3(screenRect().center(), 1);
  return m;
}

bool Canvas::isRootCanvas() const {
  for (Transform* p = transform().parent(); p; p = p->parent())
    if (p->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

bool Canvas::AcceptsPointer(const PointerEvent& e) const {
  // A disabled canvas is not searched, and a nested one never matches because CanvasUnder returns
  // the outermost.
  const EventSystem* events = world().FindService<EventSystem>();
  return events && events->CanvasUnder(e.position) == this;
}

void Canvas::OnPointerDown(const PointerEvent& e) { world().Service<EventSystem>().OnPointerDown(e); }
void Canvas::OnDrag(const PointerEvent& e) { world().Service<EventSystem>().OnDrag(e); }
void Canvas::OnPointerUp(const PointerEvent& e) { world().Service<EventSystem>().OnPointerUp(e); }

void Canvas::Awake() {
  // A canvas object always carries the rect its subtree is laid out in.
  if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  world().Service<EventSystem>().AddCanvas(*this);
  world().Service<InputService>().AddHandler(*this, *this, PointerPriority);
}

void Canvas::OnDisable() {
  if (auto* events = world().FindService<EventSystem>()) events->RemoveCanvas(*this);
  if (auto* input = world().FindService<InputService>()) input->RemoveHandler(*this);
}

void Canvas::Fields(FieldVisitor& v) {
  BALTRIX_FIELD(v, referenceResolution);
  BALTRIX_FIELD(v, scaleMode);
  BALTRIX_FIELD(v, matchWidthOrHeight);
  BALTRIX_FIELD(v, sortingOrder);
}

}  // namespace Engine
