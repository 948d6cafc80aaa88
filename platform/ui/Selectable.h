#pragma once
// Base of the controls a player presses. Its look follows its state: the target graphic is
// tinted normal, highlighted (pointer over it), pressed or disabled (not interactable), and
// while pressed the control shrinks to `pressScale`, easing there and back over
// `pressDuration` seconds of real time, so a press looks the same in a paused game.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"

namespace Engine {

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.55f, 0.55f, 0.55f, 0.6f};
  void Fields(FieldVisitor& v);
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class Selectable : public Component {
  BALTRIX_COMPONENT(Selectable)

 public:
  bool interactable = true;
  // The graphic tinted by state; the object's own graphic when not set.
  Ref<Graphic> targetGraphic;
  ColorBlock colors;
  float pressScale = 0.92f;
  float pressDuration = 0.08f;

  // Interactable, enabled and on an active object.
  bool IsInteractable() const;
  SelectionState currentState() const;

  // The event system reports the pointer over the control and pressing it.
  void SetHovered(bool hovered) { hovered_ = hovered; }
  void SetPressed(bool pressed) { pressed_ = pressed; }
  // A click (down and up on the control); only when interactable.
  virtual void OnPointerClick() {}
  // The pointer went down on the control, and moves while held (on it or not); only when
  // interactable. A slider follows it.
  virtual void OnPointerDownAt(Vector2 /*screenPoint*/) {}
  virtual void OnDragAt(Vector2 /*screenPoint*/) {}
  // A step of the keyboard's or the gamepad's arrows while the control has the focus (-1 or +1
  // along x); true when the control took it (a slider), false to move the focus on.
  virtual bool OnMoveStep(int /*dx*/) { return false; }

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void Fields(FieldVisitor& v) override;

 private:
  void ApplyLook(float seconds);

  bool hovered_ = false;
  bool pressed_ = false;
};

}  // namespace Engine
