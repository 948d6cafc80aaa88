/*
 * Runs coroutines as entries in a list: Start resumes one at once, and each later Step resumes
 * those whose wait is over. An awaitable records its wait in the promise, and Ready reads it back.
 * Stopping only marks an entry; Sweep destroys marked frames once no routine is executing, and
 * Step alone removes entries, so its indices hold while routines start or stop others.
 */
#include "platform/core/Routine.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

#include <algorithm>
#include <string>

namespace Engine {

// Held by unique_ptr, so an Entry& survives entries_ growing while its routine runs. An empty h
// means the frame is already destroyed.
struct RoutineScheduler::Entry {
  std::uint64_t id;
  const Component* owner;
  // Outlives the owner, so Step can test it without touching the owner pointer.
  std::shared_ptr<Liveness> ownerLife;
  std::coroutine_handle<Routine::promise_type> h;
  bool stopped = false;
};

RoutineScheduler::RoutineScheduler(World& world) : world_(world) {}

RoutineScheduler::~RoutineScheduler() {
  for (auto& e : entries_)
    if (e->h) e->h.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
  auto h = routine.Release();
  if (!h) return {};
  if (!owner.IsAlive() || !owner.gameObject().activeInHierarchy()) {
    h.destroy();
    Debug::LogError("routine not started: " + owner.gameObject().name + " is inactive");
    return {};
  }
  h.promise().world = &world_;
  h.promise().owner = &owner;
  auto entry = std::make_unique<Entry>(Entry{nextId_++, &owner, owner.life(), h});
  Entry& e = *entry;
  entries_.push_back(std::move(entry));
  Resume(e);
  return {e.id};
}

RoutineScheduler::Entry* RoutineScheduler::Find(std::uint64_t id) const {
  for (const auto& e : entries_)
    if (e->id == id) return e.get();
  return nullptr;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  const Entry* e = Find(handle.id);
  return e && e->h && !e->stopped;
}

std::size_t RoutineScheduler::RunningCount() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->h && !e->stopped; }));
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  if (Entry* e = Find(handle.id)) e->stopped = true;
  if (depth_ == 0) Sweep();
}

void RoutineScheduler::StopAll(const Component& owner) {
  bool any = false;
  for (auto& e : entries_)
    if (e->owner == &owner && e->h) any = e->stopped = true;
  if (any && depth_ == 0) Sweep();
}

void RoutineScheduler::Resume(Entry& e) {
  auto h = e.h;
  // Cleared so that a stale wait cannot apply; the next co_await sets a new one.
  h.promise().wait = Routine::promise_type::Wait::None;
  ++depth_;
  h.resume();
  --depth_;
  if (auto error = std::exchange(h.promise().error, nullptr)) {
    // A failing routine ends alone, as in the editor, rather than taking the game down.
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& ex) {
      Debug::LogError(std::string("routine failed: ") + ex.what());
    } catch (...) {
      Debug::LogError("routine failed");
    }
    e.stopped = true;
  }
  if (h.done()) e.stopped = true;
  if (depth_ == 0) Sweep();
}

void RoutineScheduler::Sweep() {
  for (auto& e : entries_) {
    if (e->stopped && e->h) {
      e->h.destroy();
      e->h = {};
    }
  }
}

bool RoutineScheduler::Ready(const Entry& e) const {
  if (!e.h || e.stopped) return false;
  const auto& p = e.h.promise();
  using W = Routine::promise_type::Wait;
  switch (p.wait) {
    // Strictly less: a wait begun in frame 10 is not ready until frameCount is 11, even if Step
    // runs later in frame 10.
    case W::Frame: return p.frame < world_.time.frameCount;
    case W::GameTime: return world_.time.time >= p.due;
    case W::RealTime: return world_.time.unscaledTime >= p.due;
    case W::Until: return p.until();
    // Also true for id 0, so a child that could not start does not hold up its parent.
    case W::Child: return !IsRunning({p.child});
    case W::None: return false;
  }
  return false;
}

void RoutineScheduler::Step() {
  // Count taken up front: routines started during this pass are first looked at in the next one.
  const std::size_t n = entries_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Entry& e = *entries_[i];
    if (e.h && !e.ownerLife->alive) e.stopped = true;
    if (Ready(e)) Resume(e);
  }
  Sweep();
  std::erase_if(entries_, [](const auto& e) { return !e->h; });
}

// Starts the child under the outer routine's owner, so StopAll covers both. The outer one suspends
// regardless, so even a child that finishes in its first pass lets it go on only at a later Step.
void Routine::await_suspend(std::coroutine_handle<promise_type> outer) {
  auto& p = outer.promise();
  RoutineHandle child = p.world->routines().Start(*p.owner, std::move(*this));
  p.wait = promise_type::Wait::Child;
  p.child = child.id;
}

void NextFrame::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  auto& p = h.promise();
  p.wait = Routine::promise_type::Wait::Frame;
  p.frame = p.world->time.frameCount;
}

void WaitForSeconds::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  auto& p = h.promise();
  p.wait = Routine::promise_type::Wait::GameTime;
  // With time at 2 and seconds at 0.5, due is 2.5; the wait object itself stays unchanged.
  p.due = p.world->time.time + seconds;
}

void WaitForSecondsRealtime::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  auto& p = h.promise();
  p.wait = Routine::promise_type::Wait::RealTime;
  p.due = p.world->time.unscaledTime + seconds;
}

void WaitUntil::await_suspend(std::coroutine_handle<Routine::promise_type> h) const {
  auto& p = h.promise();
  p.wait = Routine::promise_type::Wait::Until;
  // Reached only when await_ready found the condition false; a copy goes into the promise for
  // Ready to call.
  p.until = condition;
}

RoutineHandle StartRoutine(Component& owner, Routine routine) {
  return owner.world().routines().Start(owner, std::move(routine));
}
void StopRoutine(Component& owner, RoutineHandle handle) { owner.world().routines().Stop(handle); }
void StopAllRoutines(Component& owner) { owner.world().routines().StopAll(owner); }

}  // namespace Engine
