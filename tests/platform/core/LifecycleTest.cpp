#include "platform/core/World.h"

#include <gtest/gtest.h>

using namespace Engine;

TEST(Smoke, Builds) {
  World w;
  auto& go = w.CreateGameObject("a");
  EXPECT_EQ(go.name, "a");
}
