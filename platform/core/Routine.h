#pragma once
// Timed routines: C++20 coroutines stepped by the frame loop after Update.
//   Routine Co_Blink() { while (true) { co_await WaitForSeconds(0.5f); ... } }
//   StartRoutine(*this, Co_Blink());
// Starting runs the body at once up to its first wait. `co_await NextFrame{}` resumes after the
// next frame's updates; WaitForSeconds counts game time (frozen at time scale 0, one object may be
// awaited many times); WaitForSecondsRealtime counts real time. Routines belong to a component
// and stop when it is destroyed or its object is deactivated.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

class Component;
class World;

class Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::exception_ptr error;
    World* world = nullptr;        // set when started
    Component* owner = nullptr;
    // What the routine waits for; set by the awaitables below.
    enum class Wait { None, Frame, GameTime, RealTime, Until, Child } wait = Wait::None;
    double due = 0;
    int frame = 0;
    std::function<bool()> until;
    std::uint64_t child = 0;
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() {
    if (h_) h_.destroy();
  }
  std::coroutine_handle<promise_type> Release() { return std::exchange(h_, {}); }

  // Awaiting a routine inside another starts it and resumes the outer one when it finishes.
  bool await_ready() const noexcept { return !h_ || h_.done(); }
  void await_suspend(std::coroutine_handle<promise_type> outer);
  void await_resume() const noexcept {}

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
  std::coroutine_handle<promise_type> h_;
};

// Identifies a started routine; reads as finished once it has ended or was stopped.
struct RoutineHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

// Resumes at the first routine step where the condition holds (checked once a frame).
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) const;
  void await_resume() const noexcept {}
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(World& world);
  ~RoutineScheduler();

  RoutineHandle Start(Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  std::size_t RunningCount() const;

  // One pass over the waiting routines; the frame loop calls it after Update.
  void Step();

 private:
  friend class Routine;
  struct Entry;
  Entry* Find(std::uint64_t id) const;
  void Resume(Entry& e);
  void Sweep();
  bool Ready(const Entry& e) const;

  World& world_;
  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 1;
  // While a routine runs, stopped routines are only marked: their frames may be on the stack.
  int depth_ = 0;
};

// Starts a routine owned by `owner`; its first pass runs before this returns.
RoutineHandle StartRoutine(Component& owner, Routine routine);
void StopRoutine(Component& owner, RoutineHandle handle);
void StopAllRoutines(Component& owner);

}  // namespace Engine
