/*
 * Fills a small 64 by 16 atlas until it has to grow, then checks that earlier texels keep their
 * place and value and that blocks it cannot hold are refused.
 */
#include "platform/ui/AtlasTexture.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Atlas, GrowsTallerWhenFullAndKeepsWhatWasPlaced) {
  AtlasTexture atlas("t", 64, 16);
  const auto first = atlas.Allocate(10, 10);
  ASSERT_TRUE(first);
  atlas.WriteAlpha(*first, 10, 10, std::vector<std::uint8_t>(100, 200));
  const auto version = atlas.version();

  // Two more rows of blocks do not fit in 16 texels: the texture doubles, twice.
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(atlas.Allocate(25, 10));
  EXPECT_EQ(atlas.width(), 64);
  EXPECT_GE(atlas.height(), 64);
  EXPECT_GT(atlas.version(), version);
  // Reads through the atlas on each call, with its current width as the row stride, so it sees the
  // texture after growth.
  const auto at = [&](int x, int y) { return atlas.alpha()[y * atlas.width() + x]; };
  EXPECT_EQ(at(first->x, first->y), 200);
  EXPECT_EQ(at(first->x + 9, first->y + 9), 200);
  EXPECT_EQ(at(first->x + 10, first->y), 0) << "the margin stays clear";

  EXPECT_FALSE(atlas.Allocate(63, 4)) << "wider than the atlas with its margins";
  EXPECT_FALSE(atlas.Allocate(10, 5000)) << "taller than the atlas may grow";
}
