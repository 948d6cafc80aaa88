/*
 * Turns pointer reports into events that handlers receive in the world's input phase. The Pointer
 * calls only queue; Deliver() later offers each press to the handlers, highest priority first, and
 * the one that accepts captures that pointer until its release.
 */
#include "platform/input/InputService.h"

#include "platform/core/Component.h"

#include <algorithm>

namespace Engine {

InputService::InputService(World& world) {
  world.AddPhaseHandler(Phase::Input, [this] { Deliver(); });
}

void InputService::Queue(PointerPhase phase, int pointerId, Vector2 position) {
  auto it = pointers_.find(pointerId);
  // A press needs an unknown pointer id, a move or release a known one; repeated presses and moves
  // without a press are dropped.
  if ((phase == PointerPhase::Down) == (it != pointers_.end())) return;
  if (phase == PointerPhase::Down) it = pointers_.emplace(pointerId, Pointer{position, position}).first;
  // The delta counts from the last report: a press at x = 10, then moves to 14 and 20, gives 4 and
  // 6, while the press point stays 10.
  queue_.push_back({phase, pointerId, position, it->second.press, position - it->second.last});
  it->second.last = position;
  if (phase == PointerPhase::Up) pointers_.erase(it);
}

void InputService::PointerDown(int pointerId, Vector2 position) { Queue(PointerPhase::Down, pointerId, position); }
void InputService::PointerMove(int pointerId, Vector2 position) { Queue(PointerPhase::Drag, pointerId, position); }
void InputService::PointerUp(int pointerId, Vector2 position) { Queue(PointerPhase::Up, pointerId, position); }

void InputService::Drag(Vector2 from, Vector2 to, int steps) {
  PointerDown(MousePointerId, from);
  // At least one move is sent, even for zero or negative steps.
  const int n = std::max(steps, 1);
  for (int i = 1; i <= n; ++i) PointerMove(MousePointerId, from + (to - from) * (static_cast<float>(i) / n));
  PointerUp(MousePointerId, to);
}

void InputService::AddHandler(Component& owner, PointerHandler& handler, int priority) {
  // Adding a handler again moves it to its new priority, and drops any pointer it had captured.
  RemoveHandler(handler);
  // Kept sorted by priority; among equals the newest comes last, so it is asked first.
  auto at = std::find_if(handlers_.begin(), handlers_.end(), [&](const Handler& h) { return h.priority > priority; });
  handlers_.insert(at, {Ref<Component>(owner), &handler, priority});
}

void InputService::RemoveHandler(PointerHandler& handler) {
  std::erase_if(handlers_, [&](const Handler& h) { return h.handler == &handler; });
  std::erase_if(captured_, [&](const auto& c) { return c.second == &handler; });
}

bool InputService::Usable(const Handler& h) const {
  Component* c = h.owner.get();
  return c && c->isActiveAndEnabled();
}

PointerHandler* InputService::Choose(const PointerEvent& e) const {
  for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
    // A handler holds one pointer at a time, so a second finger goes to the next one that accepts.
    const bool busy = std::any_of(captured_.begin(), captured_.end(), [&](const auto& c) { return c.second == it->handler; });
    if (!busy && Usable(*it) && it->handler->AcceptsPointer(e)) return it->handler;
  }
  return nullptr;
}

void InputService::Deliver() {
  // Handlers may add or remove handlers, or report new pointers, while they are called: those
  // reports wait for the next frame.
  std::vector<PointerEvent> events;
  events.swap(queue_);
  std::erase_if(handlers_, [this](const Handler& h) {
    if (h.owner) return false;
    std::erase_if(captured_, [&](const auto& c) { return c.second == h.handler; });
    return true;
  });
  for (const PointerEvent& e : events) {
    if (e.phase == PointerPhase::Down) {
      if (PointerHandler* h = Choose(e)) {
        // Recorded before the call, so a handler that removes itself in OnPointerDown clears this
        // capture too.
        captured_[e.pointerId] = h;
        h->OnPointerDown(e);
      }
      continue;
    }
    auto it = captured_.find(e.pointerId);
    if (it == captured_.end()) continue;
    PointerHandler* h = it->second;
    // Released before the check below, so a handler disabled during a drag does not stay busy.
    if (e.phase == PointerPhase::Up) captured_.erase(it);
    // Checked for each event, since an earlier call may have removed or disabled the handler.
    const bool live = std::any_of(handlers_.begin(), handlers_.end(),
                                  [&](const Handler& x) { return x.handler == h && Usable(x); });
    if (!live) continue;
    if (e.phase == PointerPhase::Drag)
      h->OnDrag(e);
    else
      h->OnPointerUp(e);
  }
}

}  // namespace Engine
