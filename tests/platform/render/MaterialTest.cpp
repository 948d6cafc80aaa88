/*
 * Covers the way from a material's named parameters to the renderers that use it and the scene
 * that lists them. A renderer either shares a material with others or, once asked for its own,
 * holds a private copy that can be changed freely. The scene's list follows the enabled and active
 * state of each renderer, and a mesh filter can find its mesh by a built-in name.
 */
#include "platform/core/World.h"
#include "platform/render/BuiltinAssets.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Engine;

TEST(Material, NamedParametersReadBackAndUnsetOnesAreNeutral) {
  Material m("bar");
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0, 0));
  EXPECT_EQ(m.GetTextureScale("_MainTex"), Vector2(1, 1));
  // An unset float reads as 0, just like one set to 0; HasProperty tells the two apart.
  EXPECT_EQ(m.GetFloat("_HitTime"), 0);
  EXPECT_FALSE(m.HasProperty("_HitTime"));

  m.SetTextureOffset(Material::MainTex, {0.7f, 0});
  // The second call must overwrite the first entry, not add another for the same property.
  m.SetTextureOffset(Material::MainTex, {-0.5f, 0});
  m.SetFloat("_HitTime", 500);
  m.SetVector("_HitPosition", {1, 2, 3, 0});
  m.SetColor("_Color", {1, 0, 0, 1});
  m.SetColor("_EmissionColor", {0, 1, 0, 1});
  m.EnableKeyword("_EMISSION");
  // Enabling is not counted: twice leaves one entry, and a single disable below removes it.
  m.EnableKeyword("_EMISSION");

  EXPECT_EQ(m.mainTextureOffset(), Vector2(-0.5f, 0));
  EXPECT_EQ(m.textures.size(), 1u) << "one slot per property";
  EXPECT_EQ(m.GetFloat("_HitTime"), 500);
  EXPECT_EQ(m.GetVector("_HitPosition"), Vector4(1, 2, 3, 0));
  // "_Color" lands in the material's `color` field, so the name and the field must stay in step.
  EXPECT_EQ(m.color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(m.GetColor("_EmissionColor"), (Color{0, 1, 0, 1}));
  EXPECT_TRUE(m.HasProperty("_HitTime"));
  EXPECT_EQ(m.keywords.size(), 1u);
  m.DisableKeyword("_EMISSION");
  EXPECT_FALSE(m.IsKeywordEnabled("_EMISSION"));
}

TEST(Renderer, OwnMaterialIsACopyMadeOnceAndLeavesTheSharedOneAlone) {
  World w;
  auto shared = std::make_shared<Material>("ChargeBar");
  auto& a = w.CreateGameObject("a").AddComponent<MeshRenderer>();
  auto& b = w.CreateGameObject("b").AddComponent<MeshRenderer>();
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);

  // The first call to material() makes the copy, so the reference can be kept and changed without
  // touching `b`.
  Material& own = a.material();
  own.SetTextureOffset(Material::MainTex, {0.7f, 0});
  EXPECT_EQ(&a.material(), &own) << "the same copy on later calls";
  EXPECT_EQ(own.name, "ChargeBar (Instance)");
  EXPECT_EQ(shared->mainTextureOffset(), Vector2(0, 0));
  EXPECT_EQ(b.sharedMaterial(), shared);

  auto replacement = std::make_shared<Material>("Other");
  a.SetSharedMaterial(replacement);
  // Setting a shared material drops the earlier copy, so `own` must not be used from here on.
  EXPECT_NE(&a.material(), replacement.get()) << "a newly shared material is copied again";
  EXPECT_EQ(replacement->mainTextureOffset(), Vector2(0, 0));

  auto& bare = w.CreateGameObject("bare").AddComponent<MeshRenderer>();
  // With no material set, the default is given under its plain name, without the "(Instance)"
  // ending.
  EXPECT_EQ(bare.material().name, "Default-Material");
}

TEST(RenderScene, HoldsRenderersWhileTheyAreEnabledAndActive) {
  World w;
  GameObject& cube = CreatePrimitive(w, PrimitiveType::Cube);
  auto* renderer = cube.GetComponent<MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  ASSERT_NE(renderer->filter(), nullptr);
  EXPECT_EQ(renderer->filter()->sharedMesh, w.Service<BuiltinAssets>().cube());
  auto& scene = w.Service<RenderScene>();
  // Asks the scene afresh on each call, so every check sees the current list.
  auto has = [&] {
    auto all = scene.Renderers();
    return std::find(all.begin(), all.end(), renderer) != all.end();
  };
  EXPECT_TRUE(has());
  renderer->SetEnabled(false);
  EXPECT_FALSE(has());
  renderer->SetEnabled(true);
  cube.SetActive(false);
  EXPECT_FALSE(has());
  cube.SetActive(true);
  // A frame runs before the check, so the test does not claim that the renderer is back at once.
  w.Step(0.01f);
  EXPECT_TRUE(has());
  w.Destroy(&cube);
  EXPECT_FALSE(has()) << "gone once destroyed, before the end of the frame";
}

TEST(MeshFilter, TemplateMayNameABuiltInMesh) {
  World w;
  GameObject& go = w.CreateGameObject("tile");
  // Kept inactive while the filter is added, so that `primitive` is filled in before activation,
  // by the end of which the mesh must be found.
  go.SetActive(false);
  auto& filter = go.AddComponent<MeshFilter>();
  filter.primitive = "Cube";
  go.SetActive(true);
  EXPECT_EQ(filter.sharedMesh, w.Service<BuiltinAssets>().cube());
}
