#pragma once
// Steps a world without a window at a fixed frame time of 1/60 s: as fast as it goes for the
// console, or in step with the wall clock (sleeping between frames) for a player's run. Both
// stop at a quit signal. A shown window keeps presenting through `afterStep`.
#include "app/shell/QuitSignals.h"
#include "platform/core/World.h"

#include <functional>

namespace Baltrix::App {

class HeadlessRunner {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;

  HeadlessRunner(Engine::World& world, QuitSignals& signals) : world_(world), signals_(signals) {}

  // Called after every stepped frame; false stops the frames (the window was closed).
  std::function<bool()> afterStep;

  // Returns the frames stepped: fewer than asked when a quit signal came or `afterStep` said so.
  long StepFrames(long count);
  // Until a quit signal.
  void RunPaced();

 private:
  Engine::World& world_;
  QuitSignals& signals_;
};

}  // namespace Baltrix::App
