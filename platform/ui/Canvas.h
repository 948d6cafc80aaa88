#pragma once
// The root of a screen's interface: lays its subtree out on a reference resolution (portrait
// 1080x1920) scaled uniformly to the screen, never stretched. ShrinkToFit keeps the whole
// reference area visible, centred and letterboxed; MatchWidthOrHeight scales by the width (0),
// the height (1) or a blend, and the canvas area grows to fill the screen. The screen size is the
// input service's. While enabled it takes the pointers that land on its raycast targets, above
// the joystick's input area, and hands them to the world's EventSystem.
#include "platform/core/Component.h"
#include "platform/core/FieldVisitor.h"
#include "platform/core/Math.h"
#include "platform/input/PointerEvent.h"
#include "platform/ui/RectTransform.h"

#include <cstdint>

namespace Engine {

enum class CanvasScaleMode { ShrinkToFit, MatchWidthOrHeight };
BALTRIX_ENUM(CanvasScaleMode, {0, "ShrinkToFit"}, {1, "MatchWidthOrHeight"})

class Canvas final : public Component, public PointerHandler {
  BALTRIX_COMPONENT(Canvas)

 public:
  // Above every game handler of the input service; among canvases the event system decides.
  static constexpr int PointerPriority = 100;

  Vector2 referenceResolution{1080, 1920};
  CanvasScaleMode scaleMode = CanvasScaleMode::ShrinkToFit;
  float matchWidthOrHeight = 0;
  // Canvases draw and take pointers by this order, the highest on top.
  std::int32_t sortingOrder = 0;

  Vector2 screenSize() const;
  // Screen pixels per canvas unit.
  float scaleFactor() const;
  // The canvas area in canvas units.
  Vector2 canvasSize() const;
  // The canvas area on the screen, in pixels.
  Rect screenRect() const;
  // Canvas space (origin at the area's centre) to screen pixels.
  Affine2 CanvasToScreen() const;
  bool isRootCanvas() const;

  bool AcceptsPointer(const PointerEvent& e) const override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Fields(FieldVisitor& v) override;
};

}  // namespace Engine
