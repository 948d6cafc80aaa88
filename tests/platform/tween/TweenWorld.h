#pragma once
// A world with one object to tween, stepped in frames of 1/32 s: exact in binary, and below the
// frame-time cap, so game seconds add up without rounding.
#include "platform/core/World.h"
#include "platform/tween/Tweens.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {

inline constexpr float kFrame = 1.0f / 32.0f;

class TweenWorld : public ::testing::Test {
 protected:
  void Run(float seconds) {
    for (long n = std::lround(seconds / kFrame); n > 0; --n) world.Step(kFrame);
  }
  TweenService& tweens() { return world.Service<TweenService>(); }

  World world;
  GameObject& cube = world.CreateGameObject("cube");
  Transform& tf = cube.transform();
};

}  // namespace Engine
