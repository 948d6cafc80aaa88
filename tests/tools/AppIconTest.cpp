#include "tools/icon/AppIcon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace Baltrix::Tools;

namespace {
bool Near(const std::uint8_t* px, const Engine::Color& c) {
  auto near = [](std::uint8_t v, float f) { return std::abs(v - f * 255) <= 2; };
  return near(px[0], c.r) && near(px[1], c.g) && near(px[2], c.b) && px[3] == 255;
}
}  // namespace

// Layers: panel, its frame, the coin, the ball (AppIconLayers).
TEST(AppIcon, LayersArePlacedOnTheSquareTopDownAndCutsShowWhatIsBelow) {
  const auto layers = AppIconLayers();
  ASSERT_EQ(layers.size(), 4u);
  const Engine::Picture icon = DrawAppIcon(512);
  ASSERT_EQ(icon.width, 512);
  ASSERT_EQ(icon.rgba.size(), 512u * 512 * 4);
  EXPECT_EQ(icon.pixel(0, 0)[3], 0) << "the panel's corner is round";
  EXPECT_TRUE(Near(icon.pixel(20, 256), layers[1].colour)) << "the frame runs along the edge";
  EXPECT_TRUE(Near(icon.pixel(256, 60), layers[0].colour));
  // The ball sits low on the left (rows run from the top), the coin high on the right...
  EXPECT_TRUE(Near(icon.pixel(190, 340), layers[3].colour));
  EXPECT_TRUE(Near(icon.pixel(330, 148), layers[2].colour));
  // ...and the coin's slot is cut out of it down to the panel.
  EXPECT_TRUE(Near(icon.pixel(363, 148), layers[0].colour));
}

TEST(AppIcon, SvgHoldsEveryLayerAndShapeAndOnlyTheSpritesClips) {
  const std::string svg = AppIconSvg(512);
  auto count = [&](const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = svg.find(what); at != std::string::npos; at = svg.find(what, at + 1)) ++n;
    return n;
  };
  std::size_t shapes = 0;
  for (const IconLayer& layer : AppIconLayers()) shapes += layer.sprite.shapes.size();
  EXPECT_EQ(count("<mask "), 4u);
  EXPECT_EQ(count("mask=\"url(#m"), 4u);
  EXPECT_EQ(count("<circle ") + count("<rect x=") + count("<polygon ") + count("<line "), shapes + count("<clipPath "));
  EXPECT_EQ(count("<clipPath "), 1u) << "the ball's highlight is its only clipped shape";
  EXPECT_EQ(count("fill=\"#000\"") + count("stroke=\"#000\""), 3u) << "the ball's highlight and the coin's ring and slot cut";
}
