#include "app/shell/HeadlessRunner.h"

#include "platform/core/Application.h"

#include <chrono>

namespace Baltrix::App {

long HeadlessRunner::StepFrames(long count) {
  for (long i = 0; i < count; ++i) {
    // A long run still answers a quit signal within a second of game time.
    if (i % 60 == 0 && signals_.Received()) return i;
    world_.Step(kFrameSeconds);
    if (afterStep && !afterStep()) return i + 1;
    // The game asked to quit (its QUIT button): the frames after it are not played.
    if (world_.Service<Engine::Application>().quitRequested()) return i + 1;
  }
  return count;
}

void HeadlessRunner::RunPaced() {
  using namespace std::chrono;
  const auto frame = duration_cast<steady_clock::duration>(duration<double>(kFrameSeconds));
  auto next = steady_clock::now();
  while (!signals_.Received() && !world_.Service<Engine::Application>().quitRequested()) {
    world_.Step(kFrameSeconds);
    next += frame;
    // Far behind (the machine was suspended, a frame took long): carry on from now rather than
    // racing through the missed frames.
    if (const auto now = steady_clock::now(); next < now - 15 * frame) next = now;
    if (signals_.SleepUntil(next)) return;
  }
}

}  // namespace Baltrix::App
