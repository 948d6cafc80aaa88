// A shown window keeps presenting while a script runs: after every stepped frame, and while the
// script waits for its next line.
#include "app/shell/HeadlessRunner.h"
#include "app/shell/LineReader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <thread>

using namespace Baltrix::App;

TEST(ScriptWindow, EveryStepPresentsAndAClosedWindowStopsTheFrames) {
  QuitSignals signals;
  Engine::World world;
  HeadlessRunner runner(world, signals);
  int presented = 0;
  runner.afterStep = [&] { return ++presented < 5; };
  EXPECT_EQ(runner.StepFrames(3), 3);
  EXPECT_EQ(presented, 3);
  EXPECT_EQ(runner.StepFrames(100), 2) << "the window closed at the fifth frame";
  EXPECT_EQ(world.time.frameCount, 5);
}

TEST(ScriptWindow, WaitingForALinePresents) {
  QuitSignals signals;
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  LineReader reader("/dev/fd/" + std::to_string(fds[0]), signals);
  std::atomic<int> waits = 0;
  reader.whileWaiting = [&] { ++waits; };
  // The line comes only once the reader has presented twice while waiting for it.
  std::thread writer([&] {
    while (waits < 2) std::this_thread::yield();
    EXPECT_EQ(write(fds[1], "frames 1\n", 9), 9);
    close(fds[1]);
  });
  EXPECT_EQ(reader.Next(), "frames 1");
  writer.join();
  EXPECT_EQ(reader.Next(), std::nullopt);
  close(fds[0]);
}
