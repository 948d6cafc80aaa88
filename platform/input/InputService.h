#pragma once
// A world's pointer input. The window layer, or the automation console headless, reports pointers
// going down, moving and coming up; the reports are delivered in order in the input phase of the
// next frame. A pointer going down goes to the handler of the highest priority (then the most
// recently added) whose component is enabled on an active object, that accepts it and holds no
// other pointer (the UI's canvases sit above the joystick's input area); its drags and its
// release follow it there. A move or release of a pointer that is not down, or a second press
// of one that is, is dropped. A handler that goes away loses its pointers without a release.
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/input/PointerEvent.h"

#include <map>
#include <vector>

namespace Engine {

class Component;

class InputService : public WorldService {
 public:
  explicit InputService(World& world);

  // The size, in pixels, of the screen the positions are on.
  Vector2 screenSize{1080, 1920};

  void PointerDown(int pointerId, Vector2 position);
  void PointerMove(int pointerId, Vector2 position);
  void PointerUp(int pointerId, Vector2 position);
  // A whole gesture with the mouse: down at `from`, `steps` even moves to `to`, up there.
  void Drag(Vector2 from, Vector2 to, int steps = 1);

  bool IsPointerDown(int pointerId) const { return pointers_.count(pointerId) != 0; }

  void AddHandler(Component& owner, PointerHandler& handler, int priority = 0);
  void RemoveHandler(PointerHandler& handler);

 private:
  struct Pointer {
    Vector2 press;
    Vector2 last;
  };
  struct Handler {
    Ref<Component> owner;
    PointerHandler* handler;
    int priority;
  };

  void Queue(PointerPhase phase, int pointerId, Vector2 position);
  void Deliver();
  bool Usable(const Handler& h) const;
  PointerHandler* Choose(const PointerEvent& e) const;

  std::map<int, Pointer> pointers_;  // down now, as reported
  std::vector<PointerEvent> queue_;
  std::vector<Handler> handlers_;
  std::map<int, PointerHandler*> captured_;  // where each delivered press went
};

}  // namespace Engine
