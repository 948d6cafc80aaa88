#include "app/shell/RunMode.h"

#include <gtest/gtest.h>

namespace Baltrix::App {

// A box waits for a click: only a player's own window on a display gets one, never a script.
TEST(RunMode, StartErrorGoesToAWindowOnlyForAPlayersWindow) {
  struct Case {
    Mode mode;
    bool display, scripted, box;
  } cases[] = {
      {Mode::Windowed, true, false, true},   {Mode::Windowed, false, false, false},
      {Mode::Windowed, true, true, false},   {Mode::Headless, true, false, false},
      {Mode::Offscreen, true, false, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StartErrorInWindow(c.mode, c.display, c.scripted), c.box)
        << static_cast<int>(c.mode) << c.display << c.scripted;
}

}  // namespace Baltrix::App
