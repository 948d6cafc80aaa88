/*
 * Checks the camera's conversions between world, viewport and screen coordinates by going there
 * and back, and against positions worked out by hand, for perspective and orthographic views. The
 * viewport size is passed to each conversion, so no window is needed. Further tests cover which
 * camera counts as the main one and how the view adapts to narrow screens, where the conversions
 * must agree with the projection matrix.
 */
#include "platform/core/World.h"
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <stdexcept>

using namespace Engine;

namespace {

// Exactly 9:16, with its centre at pixel (540, 960).
const Vector2 kPortrait{1080, 1920};

Camera& MakeCamera(World& w, bool orthographic) {
  GameObject& go = w.CreateGameObject("cam");
  go.tag = Camera::MainCameraTag;
  go.transform().SetPosition({0, 20, -10});
  go.transform().SetEulerAngles({60, 0, 0});  // looking down onto the stage
  auto& cam = go.AddComponent<Camera>();
  cam.orthographic = orthographic;
  return cam;
}

}  // namespace

TEST(Camera, ScreenAndWorldPointsConvertBothWays) {
  for (bool ortho : {false, true}) {
    World w;
    Camera& cam = MakeCamera(w, ortho);
    const Vector3 ahead = cam.transform().position() + cam.transform().forward() * 15.0f;
    const Vector3 centre = cam.WorldToScreenPoint(ahead, kPortrait);
    EXPECT_NEAR(centre.x, 540, 1e-3f) << ortho;
    EXPECT_NEAR(centre.y, 960, 1e-3f) << ortho;
    // The screen point's z is the distance along the view axis in world units, not a 0 to 1 depth.
    // ScreenToWorldPoint needs it to find the way back.
    EXPECT_NEAR(centre.z, 15, 1e-4f) << ortho;

    for (const Vector3 p : {Vector3{3, 0, 2}, Vector3{-4, 0.65f, 7}, Vector3{0, 1, 0}}) {
      const Vector3 s = cam.WorldToScreenPoint(p, kPortrait);
      EXPECT_NEAR(Distance(cam.ScreenToWorldPoint(s, kPortrait), p), 0, 1e-3f) << ortho;
      const Ray ray = cam.ScreenPointToRay({s.x, s.y}, kPortrait);
      // Measured from the ray's own origin rather than the camera's position, because orthographic
      // rays are parallel and start at different places.
      const Vector3 towardP = Normalized(p - ray.origin);
      EXPECT_NEAR(Distance(towardP, ray.direction), 0, 1e-4f) << ortho << " ray passes through the point";
    }
    // Right on screen is right in the world, up on screen is away from the camera on the stage.
    EXPECT_GT(cam.WorldToScreenPoint({2, 0, 0}, kPortrait).x, cam.WorldToScreenPoint({0, 0, 0}, kPortrait).x);
    EXPECT_GT(cam.WorldToScreenPoint({0, 0, 2}, kPortrait).y, cam.WorldToScreenPoint({0, 0, 0}, kPortrait).y);
  }
}

TEST(Camera, PerspectiveEdgeIsHalfTheFieldOfViewAway) {
  World w;
  Camera& cam = MakeCamera(w, false);
  cam.transform().SetPosition(Vec3::zero);
  cam.transform().SetEulerAngles(Vec3::zero);
  cam.fieldOfView = 90;
  // Half of 90 degrees is 45, and tan 45 = 1, so at depth 5 the top edge is 5 units up: viewport y
  // is 1 while x stays in the middle.
  const Vector3 top = cam.WorldToViewportPoint({0, 5, 5}, kPortrait);
  EXPECT_NEAR(top.y, 1, 1e-5f);
  EXPECT_NEAR(top.x, 0.5f, 1e-5f);
  cam.orthographic = true;
  cam.orthographicSize = 10;
  // orthographicSize is half the visible height, so y = 10 is the top edge whatever the depth.
  EXPECT_NEAR(cam.WorldToViewportPoint({0, 10, 3}, kPortrait).y, 1, 1e-5f);
  // A zero or negative side is rejected before it can give a meaningless aspect.
  EXPECT_THROW(cam.WorldToScreenPoint(Vec3::zero, {0, 100}), std::invalid_argument);
  EXPECT_THROW(cam.ScreenToWorldPoint(Vec3::zero, {100, -1}), std::invalid_argument);
}

TEST(Camera, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  World w;
  // Enabled and created first, but without the tag, so it must be passed over.
  w.CreateGameObject("ui").AddComponent<Camera>();
  Camera& off = MakeCamera(w, false);
  Camera& on = MakeCamera(w, false);
  off.SetEnabled(false);
  EXPECT_EQ(Camera::main(w), &on);
  // An inactive object rules its camera out just as disabling the component does; with no
  // candidate left the result is null.
  on.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(w), nullptr);
}

// Below the narrowest aspect the view keeps its width and widens its height; above it the height
// stays. The matrix the renderer draws with maps points where the conversions put them.
TEST(Camera, ANarrowViewportKeepsTheWidthOfTheNarrowestAspect) {
  World w;
  Camera& cam = MakeCamera(w, false);
  cam.narrowestAspect = 9.0f / 16.0f;
  const Vector3 ahead = cam.transform().position() + cam.transform().forward() * 15.0f;
  const Vector3 right = cam.transform().right(), up = cam.transform().up();
  // At 9:16, a point 3 units right of the centre and another 3 up.
  const Vector3 side = ahead + right * 3.0f, top = ahead + up * 3.0f;
  // Reference positions taken at 9:16, where both rules give the same view.
  const float sideAt = cam.WorldToViewportPoint(side, kPortrait).x, topAt = cam.WorldToViewportPoint(top, kPortrait).y;
  struct Case {
    Vector2 viewport;
    bool keepsWidth;
  };
  // The aspects are 0.33, 0.45, 0.5625, 1 and 1.78. At 400x1200 the visible height must grow by
  // 0.5625 / 0.333, about 1.69 times, to keep the width.
  for (const Case c : {Case{{400, 1200}, true}, Case{{1080, 2400}, true}, Case{kPortrait, true}, Case{{800, 800}, false},
                       Case{{1920, 1080}, false}}) {
    const Vector3 s = cam.WorldToViewportPoint(side, c.viewport), t = cam.WorldToViewportPoint(top, c.viewport);
    if (c.keepsWidth)
      EXPECT_NEAR(s.x, sideAt, 1e-4f) << c.viewport.x << "x" << c.viewport.y;
    else
      EXPECT_NEAR(t.y, topAt, 1e-4f) << c.viewport.x << "x" << c.viewport.y;
    // Camera space here looks along +z while the projection expects -z, hence the z flip between
    // the two matrices. The object's scale is left out on purpose by passing one.
    const Matrix4x4 eye = glm::inverse(TRS(cam.transform().position(), cam.transform().rotation(), Vec3::one));
    const Vector4 clip = cam.ProjectionMatrix(c.viewport) * glm::scale(Matrix4x4(1), Vector3{1, 1, -1}) * eye *
                         Vector4(side, 1);
    // Dividing by w gives -1 to 1 across the view, which 0.5 + 0.5x maps to the viewport's 0 to 1.
    EXPECT_NEAR(0.5f + 0.5f * clip.x / clip.w, s.x, 1e-4f) << "the drawn picture agrees";
  }
}
