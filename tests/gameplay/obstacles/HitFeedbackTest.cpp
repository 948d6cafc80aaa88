/*
 * Tests three small visual components by stepping the world: a hit flash written into material
 * values, a sign that copies the camera's direction, and a slowly turning rock. Expected values
 * follow from the frame length of 1/32 second.
 */
#include "ObstacleWorld.h"
#include "gameplay/effects/AsteroidRotation.h"
#include "gameplay/effects/Billboard.h"
#include "gameplay/effects/ObjectHitEventer.h"
#include "platform/physics/Collision.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"

namespace Baltrix::testing {
namespace {

using HitFeedbackTest = ObstacleWorld;

TEST_F(HitFeedbackTest, AHitFlashStartsAt500AtTheContactAndFadesOutInHalfASecond) {
  Engine::GameObject& go = world().CreateGameObject("Block");
  go.transform().SetPosition({2, 0, 0});
  go.AddComponent<Engine::MeshRenderer>();
  auto& flash = go.AddComponent<ObjectHitEventer>();
  Engine::Material& m = *flash.RenderMaterial;
  EXPECT_EQ(&m, &go.GetComponent<Engine::MeshRenderer>()->material());

  Engine::Collision hit;
  hit.contacts = {{2.5f, 0, 0}, {2, 0.5f, 0}};  // the last point wins
  flash.OnCollisionEnter(hit);
  EXPECT_EQ(m.GetFloat("_HitTime"), 500);
  // The position is stored relative to the block: (2, 0.5, 0) minus (2, 0, 0).
  EXPECT_EQ(m.GetVector("_HitPosition"), Engine::Vector4(0, 0.5f, 0, 0));
  Steps(8);
  // The value falls by 1000 a second, so 8 frames take off 250.
  EXPECT_EQ(m.GetFloat("_HitTime"), 250);
  hit.contacts = {{1.5f, 0, 0}};  // a second hit restarts it at the new point
  flash.OnCollisionEnter(hit);
  EXPECT_EQ(m.GetFloat("_HitTime"), 500);
  EXPECT_EQ(m.GetVector("_HitPosition"), Engine::Vector4(-0.5f, 0, 0, 0));
  Steps(16);
  EXPECT_EQ(m.GetFloat("_HitTime"), 0);
  // 7 is a marker that a further write would replace.
  m.SetFloat("_HitTime", 7);  // once at 0 it is no longer written
  Steps(2);
  EXPECT_EQ(m.GetFloat("_HitTime"), 7);
}

TEST_F(HitFeedbackTest, ABillboardFacesTheWayTheMainCameraLooks) {
  Engine::GameObject& eye = world().CreateGameObject("Camera");
  eye.tag = "MainCamera";
  eye.AddComponent<Engine::Camera>();
  eye.transform().SetEulerAngles({60, 30, 0});
  Engine::GameObject& sign = world().CreateGameObject("Sign");
  sign.transform().SetPosition({3, 1, -2});
  sign.AddComponent<Billboard>();
  Steps(1);
  // The sign copies the camera's axes rather than turning towards its position; comparing up as
  // well catches a roll.
  EXPECT_LT(glm::length(sign.transform().forward() - eye.transform().forward()), 1e-4f);
  EXPECT_LT(glm::length(sign.transform().up() - eye.transform().up()), 1e-4f);
}

TEST_F(HitFeedbackTest, AnAsteroidTurns1Point8DegreesASecondAboutItsOwnUpAxis) {
  Engine::GameObject& rock = world().CreateGameObject("Asteroid");
  rock.transform().SetEulerAngles({0, 10, 0});
  auto& turn = rock.AddComponent<AsteroidRotation>();
  Steps(32 * 5);
  // Five seconds at 1.8 degrees add 9 to the initial 10.
  EXPECT_NEAR(rock.transform().eulerAngles().y, 19, 1e-3);
  // The field holds the length of one frame, not a running total.
  EXPECT_EQ(turn.time, Frame);
}

}  // namespace
}  // namespace Baltrix::testing
