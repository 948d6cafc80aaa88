#pragma once
// The windowed run: each displayed frame polls the window's events, steps the world once by the
// measured frame time, draws and presents. Frames are paced to the display (vsync, or our own
// wait where the driver presents at once), so the loop never spins. A frame whose picture is the
// one on screen already is not presented (the still title costs next to nothing).
#include "platform/window/FramePacer.h"

#include <functional>

namespace Engine {

class World;
class Window;
class WindowEvents;

class FrameLoop {
 public:
  // `draw` renders the world into the window's back buffer and says whether it did; given true,
  // it must draw even an unchanged picture (the window lost its own).
  using Draw = std::function<bool(bool mustDraw)>;
  FrameLoop(World& world, Window& window, WindowEvents& events, Draw draw);

  // One frame; false once the window was closed (nothing is stepped then).
  bool RunFrame();
  // Frames until the window is closed or `keepGoing` says no.
  void Run(const std::function<bool()>& keepGoing);

 private:
  World& world_;
  Window& window_;
  WindowEvents& events_;
  Draw draw_;
  FramePacer pacer_;
  double displayPeriod_;
};

}  // namespace Engine
