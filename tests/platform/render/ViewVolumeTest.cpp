/*
 * Checks the decision whether a box may be in view, given the matrix that takes it to clip space.
 * Each case scales and places a unit box before a fixed camera.
 */
#include "platform/render/ViewVolume.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

namespace {

using namespace Engine;

// A camera at (0, 10, -10) looking at the origin, 60° high, 9:16.
Matrix4x4 ViewProjection() {
  return glm::perspective(glm::radians(60.0f), 9.0f / 16.0f, 0.3f, 100.0f) *
         glm::lookAt(Vector3{0, 10, -10}, Vector3{0, 0, 0}, Vector3{0, 1, 0});
}

MeshBounds UnitBox() { return {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}}; }

TEST(ViewVolume, OnlyABoxWhollyBeyondOneFaceIsOutOfView) {
  struct Case {
    const char* what;
    Vector3 at;
    Vector3 scale;
    bool shows;
  };
  // The eye is sqrt(200) = 14.1 from the origin, so the view there is 2 * 14.1 * tan(30°) * 9/16 =
  // 9.2 wide, 4.6 to each side. The box at x = 7 begins at 6.5.
  const Case cases[] = {
      {"at the centre", {0, 0, 0}, {1, 1, 1}, true},
      {"a preview stage 40 to the side", {40, 0, 0}, {1, 1, 1}, false},
      {"the same, on the other side", {-40, 0, 0}, {1, 1, 1}, false},
      {"behind the camera", {0, 20, -30}, {1, 1, 1}, false},
      {"past the far plane", {0, -80, 80}, {1, 1, 1}, false},
      // Its corners lie beyond different faces, none beyond all: drawn.
      {"a wall across the whole view", {0, 0, 0}, {200, 1, 1}, true},
      {"round the eye", {0, 10, -10}, {3, 3, 3}, true},
      // The view is about 9.2 wide at the origin.
      {"across the side edge", {4.6f, 0, 0}, {2, 1, 1}, true},
      {"just beyond the side edge", {7, 0, 0}, {1, 1, 1}, false},
  };
  for (const Case& c : cases) {
    // Scales first and then moves, so the box stays centred on `at`.
    const Matrix4x4 toWorld = glm::scale(glm::translate(Matrix4x4(1), c.at), c.scale);
    EXPECT_EQ(MayShow(ViewProjection() * toWorld, UnitBox()), c.shows) << c.what;
  }
}

}  // namespace
