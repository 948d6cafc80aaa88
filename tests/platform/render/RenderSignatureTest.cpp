/*
 * Checks that the signature of a world stays equal while the picture stands still and differs once
 * something visible changes. Stage sets up a world with several kinds of drawn things at rest, and
 * the tests compare signatures taken before and after a step or a change. In the table of changes
 * no step follows the change, so the signature has to pick it up from the current state of the
 * scene.
 */
#include "platform/core/World.h"
#include "platform/render/BuiltinAssets.h"
#include "platform/render/Camera.h"
#include "platform/render/LaserBeam.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/RenderScene.h"
#include "platform/render/RenderSignature.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Engine;

namespace {

// A small stage: a camera, a lit cube, an aiming line, a laser and a resting particle effect.
struct Stage {
  // Declared first, since the references below are bound to objects that it creates.
  World world;
  GameObject& camera = world.CreateGameObject("Main Camera");
  GameObject& cube = CreatePrimitive(world, PrimitiveType::Cube);
  GameObject& line = world.CreateGameObject("Line");
  GameObject& laser = world.CreateGameObject("Laser");
  GameObject& sparks = world.CreateGameObject("Sparks");

  Stage() {
    camera.tag = "MainCamera";
    camera.AddComponent<Camera>();
    cube.GetComponent<MeshRenderer>()->material().color = {0.2f, 0.4f, 0.8f, 1};
    line.AddComponent<LineRenderer>().positions = {{0, 0, 0}, {0, 0, 5}};
    laser.AddComponent<LaserBeam>();
    auto& effect = sparks.AddComponent<ParticleEffect>();
    // A playing effect alters the signature each frame, so it is kept at rest here; the test that
    // needs it calls Play itself.
    effect.playOnAwake = false;
    effect.Stop();
    // One step before a signature is taken, so that nothing the components do in their first frame
    // counts as a change.
    world.Step(1.0f / 60);
  }
};

struct Change {
  const char* what;
  std::function<void(Stage&)> make;
};

}  // namespace

TEST(RenderSignature, StillFramesAreEqual) {
  Stage s;
  const RenderSignature before = RenderSignature::Of(s.world);
  // Time moves on during these steps, so the clock alone must not alter the signature.
  for (int i = 0; i < 3; ++i) s.world.Step(1.0f / 60);
  EXPECT_EQ(RenderSignature::Of(s.world), before);
}

TEST(RenderSignature, EveryChangeToThePictureShows) {
  // Each entry alters one thing to a value the stage does not have: alpha goes from 1 to 0.5, the
  // end of the line from (0, 0, 5) to (1, 0, 5).
  const Change changes[] = {
      {"camera moved", [](Stage& s) { s.camera.transform().SetPosition({0, 1, 0}); }},
      {"camera zoomed", [](Stage& s) { s.camera.GetComponent<Camera>()->fieldOfView = 40; }},
      {"cube turned", [](Stage& s) { s.cube.transform().SetEulerAngles({0, 30, 0}); }},
      {"cube scaled", [](Stage& s) { s.cube.transform().SetLocalScale({2, 1, 1}); }},
      {"cube hidden", [](Stage& s) { s.cube.SetActive(false); }},
      {"hit flash", [](Stage& s) { s.cube.GetComponent<MeshRenderer>()->material().SetFloat("_HitTime", 400); }},
      {"charge bar slid",
       [](Stage& s) { s.cube.GetComponent<MeshRenderer>()->material().SetTextureOffset("_MainTex", {0.3f, 0}); }},
      {"colour", [](Stage& s) { s.cube.GetComponent<MeshRenderer>()->material().color.a = 0.5f; }},
      {"keyword", [](Stage& s) { s.cube.GetComponent<MeshRenderer>()->material().EnableKeyword("_USE_TEXTURE"); }},
      {"texture", [](Stage& s) { s.cube.GetComponent<MeshRenderer>()->material().SetTexture("_SubTex", "Star"); }},
      {"shader", [](Stage& s) { s.cube.GetComponent<MeshRenderer>()->material().shader = "Custom/UI/Halftone"; }},
      {"line bent", [](Stage& s) { s.line.GetComponent<LineRenderer>()->positions[1] = {1, 0, 5}; }},
      {"laser widened", [](Stage& s) { s.laser.GetComponent<LaserBeam>()->width = 0.4f; }},
      {"laser off", [](Stage& s) { s.laser.GetComponent<LaserBeam>()->SetOn(false); }},
      {"ambient light", [](Stage& s) { s.world.Service<RenderScene>().ambientLight = {0.5f, 0.5f, 0.5f, 1}; }},
      {"new object", [](Stage& s) { CreatePrimitive(s.world, PrimitiveType::Sphere); }},
  };
  for (const Change& c : changes) {
    // A new stage for each change: on a shared one, the hidden cube would mask the material
    // changes that come after it.
    Stage s;
    const RenderSignature before = RenderSignature::Of(s.world);
    c.make(s);
    EXPECT_NE(RenderSignature::Of(s.world), before) << c.what;
  }
}

TEST(RenderSignature, PlayingParticlesChangeEveryFrame) {
  Stage s;
  s.sparks.GetComponent<ParticleEffect>()->Play();
  // The first signature is taken with the effect already running, so the difference comes from one
  // more frame of play and not from its start.
  s.world.Step(1.0f / 60);
  const RenderSignature first = RenderSignature::Of(s.world);
  s.world.Step(1.0f / 60);
  EXPECT_NE(RenderSignature::Of(s.world), first);
}
