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

FrameLoop::FrameLoop(World& world, Window& window, WindowEvents& events, Draw draw)
    : world_(world), window_(window), events_(events), draw_(std::move(draw)), pacer_(PacedRate(window)),
      displayPeriod_(1.0 / window.refreshRate()) {}

bool FrameLoop::RunFrame() {
  const double start = Now();
  const double elapsed = pacer_.BeginFrame(start);
  if (!events_.Poll()) return false;
  world_.Step(static_cast<float>(elapsed));
  const bool presented = draw_ && draw_(events_.TakeExposed());
  if (presented) window_.Present();
  // A frame not presented waits for no display: it is held to the display's rate here.
  const double now = Now();
  if (const double wait = presented ? pacer_.WaitAfter(now) : start + displayPeriod_ - now; wait > 0)
    std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  return true;
}

void FrameLoop::Run(const std::function<bool()>& keepGoing) {
  while ((!keepGoing || keepGoing()) && RunFrame()) {
  }
}

}  // namespace Engine
