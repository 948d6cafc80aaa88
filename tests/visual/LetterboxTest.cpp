// Which bars of the screen no canvas covers.
#include "platform/render/gl/Letterbox.h"

#include <gtest/gtest.h>

namespace Baltrix::testing {
namespace {

using Engine::Rect;

TEST(LetterboxBars, CoverTheScreenOutsideTheCanvases) {
  struct Case {
    const char* name;
    std::vector<Rect> canvases;
    std::vector<Rect> bars;
  };
  const Engine::Vector2 screen{1000, 500};
  // A rectangle is x, y, width, height. In the portrait case the canvas ends at 359 + 282 = 641,
  // leaving a right bar of 1000 - 641 = 359. With two canvases the gap from 400 to 500 gets no
  // bar: only the space outside both together is covered.
  const std::vector<Case> cases{
      {"no canvas", {}, {}},
      {"fills the screen", {{0, 0, 1000, 500}}, {}},
      {"portrait in landscape", {{359, 0, 282, 500}}, {{0, 0, 359, 500}, {641, 0, 359, 500}}},
      {"short", {{0, 100, 1000, 300}}, {{0, 0, 1000, 100}, {0, 400, 1000, 100}}},
      {"two canvases together", {{300, 0, 100, 500}, {500, 0, 200, 500}}, {{0, 0, 300, 500}, {700, 0, 300, 500}}},
      {"past the screen's edges", {{-50, -50, 1100, 600}}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Engine::LetterboxBars(c.canvases, screen), c.bars) << c.name;
}

}  // namespace
}  // namespace Baltrix::testing
