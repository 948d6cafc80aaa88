/*
 * Loads an object template from JSON text, makes two copies and checks what their mesh and
 * material components hold. The mesh is the shared built-in cube, while each copy has its own
 * material, so colouring one leaves the other as it was.
 */
#include "platform/core/World.h"
#include "platform/render/BuiltinAssets.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/TemplateLibrary.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

constexpr const char* kFloor = R"({
  "name": "Floor_01",
  "components": [
    {"type": "MeshFilter", "primitive": "Cube"},
    {"type": "MeshRenderer", "materials": [{
      "name": "Floor", "color": "#FF8000",
      "textures": [{"name": "_MainTex", "texture": "tiles", "offset": [0.7, 0]}],
      "floats": [{"name": "_HitTime", "value": 0}]
    }]}
  ]
})";

}  // namespace

TEST(RenderTemplate, CopiesOfATemplateGetItsMeshAndTheirOwnMaterials) {
  World world;
  TemplateLibrary& library = world.Service<TemplateLibrary>();
  library.LoadText("Floor_01", kFloor, "Floor_01.json");

  GameObject& a = Instantiate(library.Get("Floor_01"));
  GameObject& b = Instantiate(library.Get("Floor_01"));

  for (GameObject* copy : {&a, &b}) {
    EXPECT_EQ(copy->GetComponent<MeshFilter>()->sharedMesh, world.Service<BuiltinAssets>().cube());
    auto material = copy->GetComponent<MeshRenderer>()->sharedMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->name, "Floor");
    // Green in #FF8000 is hex 80, which is 128 of 255, about 0.502.
    EXPECT_NEAR(material->color.g, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(material->mainTexture(), "tiles");
    EXPECT_EQ(material->mainTextureOffset(), Vector2(0.7f, 0));
    EXPECT_TRUE(material->HasProperty("_HitTime"));
  }
  // Written through sharedMaterial(), so the colour would show up in b if both copies held the
  // same material object.
  a.GetComponent<MeshRenderer>()->sharedMaterial()->color = {0, 0, 1, 1};
  EXPECT_NE(b.GetComponent<MeshRenderer>()->sharedMaterial()->color, (Color{0, 0, 1, 1}));
}
