// The window's frames over software GL: an unchanged picture is not drawn again, and a 3D
// picture kept from a still frame is the one a fresh drawing gives.
#include "platform/core/World.h"
#include "platform/render/BuiltinAssets.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Engine;

namespace {

struct FrameReuse : ::testing::Test {
  std::unique_ptr<Window> window;
  std::unique_ptr<GlRenderer> renderer;
  World world;
  GameObject* cube = nullptr;

  void SetUp() override {
    try {
      WindowSettings settings;
      settings.offscreen = true;
      settings.width = 90;
      settings.height = 160;
      window = std::make_unique<Window>(settings);
      renderer = std::make_unique<GlRenderer>();
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no GL context: " << e.what();
    }
    GameObject& camera = world.CreateGameObject("Main Camera");
    camera.tag = Camera::MainCameraTag;
    camera.AddComponent<Camera>();
    camera.transform().SetPosition({0, 0, -4});
    cube = &CreatePrimitive(world, PrimitiveType::Cube);
    world.Step(1.0f / 60);
  }

  bool DrawIfChanged() {
    world.Step(1.0f / 60);
    return renderer->Draw(world, {90, 160}, {.onlyIfChanged = true});
  }
  Bitmap Picture() { return renderer->Capture(world, 90, 160); }
};

}  // namespace

TEST_F(FrameReuse, OnlyAChangedFrameIsDrawnAgain) {
  EXPECT_TRUE(DrawIfChanged()) << "the first frame";
  EXPECT_FALSE(DrawIfChanged());
  cube->transform().SetEulerAngles({0, 20, 0});
  EXPECT_TRUE(DrawIfChanged());
  EXPECT_FALSE(DrawIfChanged());
  renderer->theme = 2;
  EXPECT_TRUE(DrawIfChanged()) << "another palette";
  EXPECT_TRUE(renderer->Draw(world, {60, 160}, {.onlyIfChanged = true})) << "another size";
  // A screenshot in between does not count as what the window shows.
  EXPECT_TRUE(renderer->Draw(world, {90, 160}, {.onlyIfChanged = true}));
  Picture();
  EXPECT_FALSE(renderer->Draw(world, {90, 160}, {.onlyIfChanged = true}));
}

TEST_F(FrameReuse, AKeptPictureIsTheFreshOne) {
  const Bitmap fresh = Picture();
  // Still for several frames: later pictures come from the kept 3D picture.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Picture().rgba, fresh.rgba) << "frame " << i;
  cube->transform().SetEulerAngles({0, 35, 0});
  const Bitmap turned = Picture();
  EXPECT_NE(turned.rgba, fresh.rgba);
  EXPECT_EQ(Picture().rgba, turned.rgba);
  EXPECT_EQ(Picture().rgba, turned.rgba);
  cube->transform().SetEulerAngles({0, 0, 0});
  EXPECT_EQ(Picture().rgba, fresh.rgba) << "turned back";
}
