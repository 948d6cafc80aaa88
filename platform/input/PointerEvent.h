#pragma once
// One step of a finger or the mouse on the screen. Positions are screen pixels with (0, 0) at the
// bottom left and y up, the way the camera reads them; the window layer turns its own
// coordinates into these. Mouse and touch are the same thing: the mouse is pointer -1, fingers
// count from 0.
#include "platform/core/Math.h"

namespace Engine {

enum class PointerPhase { Down, Drag, Up };

inline constexpr int MousePointerId = -1;

struct PointerEvent {
  PointerPhase phase = PointerPhase::Down;
  int pointerId = MousePointerId;
  Vector2 position{0, 0};
  Vector2 pressPosition{0, 0};  // where this pointer went down
  Vector2 delta{0, 0};          // moved since its previous event
};

// Receives the pointers that go down on it: every later drag and the release of such a pointer
// come to the same handler, wherever the pointer is by then.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  // Whether a pointer going down here is for this handler.
  virtual bool AcceptsPointer(const PointerEvent&) const { return true; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
};

}  // namespace Engine
