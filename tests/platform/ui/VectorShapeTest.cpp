// Vector sprites: pixels that no edge passes through are filled without sampling, and that
// leaves every pixel as full sampling gives it.
#include "platform/ui/VectorShape.h"

#include <gtest/gtest.h>

namespace Baltrix::testing {
namespace {

using namespace Engine;

// Every pixel sampled 4x4, as it was before any pixel was skipped.
std::vector<std::uint8_t> SampledEverywhere(const VectorSprite& sprite) {
  std::vector<std::uint8_t> alpha;
  for (int y = 0; y < sprite.height; ++y)
    for (int x = 0; x < sprite.width; ++x) {
      int covered = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          bool on = false;
          for (const VectorShape& s : sprite.shapes)
            if (s.Inside({x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4})) on = !s.cut;
          covered += on;
        }
      alpha.push_back(static_cast<std::uint8_t>(covered * 255 / 16));
    }
  return alpha;
}

TEST(VectorShape, SkippingUniformPixelsChangesNoPixel) {
  std::vector<VectorSprite> sprites = BuiltinSprites();
  // Shapes the built-in sprites lack: a clipped circle, a ring thicker than its radius, a corner
  // radius past half the box, a frame, a thin segment.
  using namespace VectorShapes;
  const VectorSprite odd{"Odd", 40, 40, {}, {Clipped(Circle({20, 20}, 15), {10.3f, 0}, {40, 27.7f}), Ring({12, 12}, 3, 9),
                                               RoundRect({22, 2}, {30, 20}, 7), Frame({1.5f, 1.5f}, {38.5f, 38.5f}, 6, 2.25f),
                                               Cut(Segment({3, 35}, {37, 29}, 0.4f))}};
  sprites.push_back(odd);
  for (const VectorSprite& sprite : sprites) EXPECT_EQ(Rasterize(sprite), SampledEverywhere(sprite)) << sprite.name;
}

}  // namespace
}  // namespace Baltrix::testing
