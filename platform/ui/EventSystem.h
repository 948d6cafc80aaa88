#pragma once
// A world's interface input. Pointers come from the input service through the canvas that
// holds the topmost raycast target under them (canvases by sorting order, then later in the
// hierarchy above earlier); what lands on no raycast target goes on to the other pointer
// handlers (the joystick's input area). A press goes to the first control on the hit object or
// its parents; a click is a press and a release on the same control. A target with no control
// above it (a panel, an input blocker) takes the pointer and does nothing with it.
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/input/PointerEvent.h"
#include "platform/ui/RectTransform.h"

#include <map>
#include <string>
#include <vector>

namespace Engine {

class Canvas;
class Graphic;
class Selectable;

struct PlacedGraphic {
  Graphic* graphic;
  Placement place;
};

struct PressResult {
  bool pressed = false;
  std::string reason;  // why not, when not
  explicit operator bool() const { return pressed; }
};

class EventSystem : public WorldService {
 public:
  explicit EventSystem(World& world) : world_(world) {}

  // Enabled canvases on active objects in drawing order (the last one on top).
  std::vector<Canvas*> Canvases() const;
  // A canvas's graphics to draw, placed, in drawing order: depth first, parents under their
  // children; a child canvas's subtree is its own.
  std::vector<PlacedGraphic> GraphicsOf(const Canvas& canvas) const;
  // Canvases report themselves while enabled.
  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);

  // The topmost raycast target under a screen point, or nullptr.
  Graphic* RaycastTop(Vector2 screenPoint) const;
  Canvas* CanvasUnder(Vector2 screenPoint) const;
  // The control that a press at the point goes to (nullptr also when a plain target is on top).
  Selectable* SelectableAt(Vector2 screenPoint) const;

  void OnPointerDown(const PointerEvent& e);
  void OnDrag(const PointerEvent& e);
  void OnPointerUp(const PointerEvent& e);
  // The mouse moving with no button down: highlights the control under it.
  void PointerHover(Vector2 screenPoint);

  // Clicks a control as a player would, now: refused, with the reason, when it or a parent is
  // hidden, it is disabled or not interactable, or something else is on top at its centre.
  PressResult Press(Selectable& control);
  // Whether Press would click it now (the same checks, nothing clicked).
  PressResult CanPress(const Selectable& control) const;

 private:
  World& world_;
  std::vector<Ref<Canvas>> canvases_;  // in the order they were enabled
  std::map<int, Ref<Selectable>> pressed_;
  Ref<Selectable> hovered_;
};

}  // namespace Engine
