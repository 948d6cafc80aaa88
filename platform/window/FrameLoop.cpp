#include "platform/window/FrameLoop.h"

#include "platform/core/World.h"
#include "platform/window/Window.h"
#include "platform/window/WindowEvents.h"

#include <chrono>
#include <thread>

namespace Engine {

namespace {
double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// With vsync the present itself waits; our schedule is then a little faster than the display,
// only there to catch a driver that says it syncs and does not.
double PacedRate(const Window& w) { return w.vsync() ? w.refreshRate() * 1.1 : w.refreshRate(); }
}  // namespace

FrameLoop::FrameLoop(World& world, Window& window, WindowEvents& events, std::function<void()> draw)
    : world_(world), window_(window), events_(events), draw_(std::move(draw)), pacer_(PacedRate(window)) {}

bool FrameLoop::RunFrame() {
  const double elapsed = pacer_.BeginFrame(Now());
  if (!events_.Poll()) return false;
  world_.Step(static_cast<float>(elapsed));
  if (draw_) draw_();
  window_.Present();
  if (const double wait = pacer_.WaitAfter(Now()); wait > 0)
    std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  return true;
}

void FrameLoop::Run(const std::function<bool()>& keepGoing) {
  while ((!keepGoing || keepGoing()) && RunFrame()) {
  }
}

}  // namespace Engine
