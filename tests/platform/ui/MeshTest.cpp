/*
 * Checks the path from an image to what is drawn. An image builds its quads in canvas units around
 * its pivot, enabled mesh modifiers on the same object then change the vertices, and the draw list
 * maps them to the screen and joins them into batches by texture. The sprites come from one shared
 * atlas, which is why neighbouring images can share a batch. Vertex numbers are checked directly,
 * as other effects depend on their order.
 */
#include "UiWorld.h"

#include "platform/ui/Image.h"
#include "platform/ui/MeshModifier.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UIDrawList.h"

#include <gtest/gtest.h>

using namespace UiTest;

namespace {

// Moves every vertex right by `shift` times its height, or scales positions by `factor`.
class Skew : public Component, public IMeshModifier {
  BALTRIX_COMPONENT(Skew)
 public:
  float shift = 0;
  float factor = 1;
  void ModifyMesh(VertexHelper& vh) override {
    for (UIVertex& v : vh.vertices) {
      // x is worked out first because it needs the height from before the scaling on the next
      // line.
      v.position.x = v.position.x * factor + v.position.y * shift;
      v.position.y *= factor;
    }
  }
};

std::vector<Vector2> Positions(const VertexHelper& vh) {
  std::vector<Vector2> out;
  for (const UIVertex& v : vh.vertices) out.emplace_back(v.position.x, v.position.y);
  return out;
}

}  // namespace

TEST(ImageMesh, SlicedKeepsTheBordersAndListsNineQuadsColumnByColumn) {
  UiWorld ui;
  Image& image = ui.Add<Image>("Frame", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 200}});
  image.sprite = "Panel";  // 96 texels, 32 on every border
  image.type = ImageType::Sliced;
  VertexHelper vh;
  image.BuildMesh(vh);

  // Nine quads of four vertices make 36, and two triangles for each quad make 54 indices.
  ASSERT_EQ(vh.currentVertCount(), 36);
  EXPECT_EQ(vh.indices.size(), 54u);
  const auto p = Positions(vh);
  // The outer corners, as the free-quad effect reads them.
  EXPECT_EQ(p[0], Vector2(-150, -100));
  // The quad in a given column and row starts at vertex (column * 3 + row) * 4, and runs
  // bottom-left, top-left, top-right, bottom-right. The top-left quad is number 2 and starts at 8,
  // so its outer corner is 9. The top-right quad is number 8, with its corner at 32 + 2 = 34.
  EXPECT_EQ(p[9], Vector2(-150, 100));
  EXPECT_EQ(p[34], Vector2(150, 100));
  EXPECT_EQ(p[27], Vector2(150, -100));
  // The middle quad (column 1, row 1) spans the rect less the borders.
  EXPECT_EQ(p[16], Vector2(-118, -68));
  EXPECT_EQ(p[18], Vector2(118, 68));
  // Its texture corners sit a border inside the sprite's.
  const SpriteAtlas& atlas = ui.world.Service<SpriteAtlas>();
  const Sprite& s = ui.world.Service<SpriteAtlas>().Find("Panel");
  EXPECT_EQ(vh.vertices[16].uv0, atlas.UV(s.x + 32.0f, s.y + 32.0f));
  EXPECT_EQ(vh.vertices[0].uv0, atlas.UV(static_cast<float>(s.x), static_cast<float>(s.y)));

  // Too small for its borders: they shrink together and the middle closes.
  image.rectTransform().sizeDelta = {40, 200};
  // The two borders want 64 units and get 40, so each shrinks to 20. The middle column then starts
  // at -20 + 20 = 0 and has no width left.
  image.BuildMesh(vh);
  EXPECT_EQ(vh.vertices[16].position.x, -0.0f);
  EXPECT_EQ(vh.vertices[4].position.x, -20);

  // Simple: one quad, bottom-left, top-left, top-right, bottom-right.
  image.type = ImageType::Simple;
  // The helper still held the sliced mesh, yet four vertices are expected: a build replaces what
  // was there and does not add to it.
  image.BuildMesh(vh);
  EXPECT_EQ(Positions(vh), (std::vector<Vector2>{{-20, -100}, {-20, 100}, {20, 100}, {20, -100}}));
}

TEST(ImageMesh, MeshModifiersChangeTheVerticesInComponentOrderBeforeDrawing) {
  UiWorld ui(Vector2(540, 960));
  Image& image = ui.Add<Image>("Shape", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}});
  Skew& shear = image.gameObject().AddComponent<Skew>();
  Skew& grow = image.gameObject().AddComponent<Skew>();
  shear.shift = 1;
  grow.factor = 2;

  // Sheared first, then doubled: the top-left corner (-100, 50) goes to (-50, 50) then (-100, 100).
  VertexHelper vh;
  image.BuildMesh(vh);
  EXPECT_EQ(vh.vertices[1].position, Vector3(-100, 100, 0));

  // The draw list carries the modified vertices, mapped to the screen (half scale, centre 270, 480).
  auto draw = BuildUIDrawList(ui.world);
  ASSERT_EQ(draw.size(), 1u);
  ASSERT_EQ(draw[0].batches.size(), 1u);
  EXPECT_EQ(draw[0].batches[0].texture, "ui/sprites");
  // The modified corner (-100, 100) is halved to (-50, 50) and moved by the centre (270, 480),
  // which gives (220, 530).
  EXPECT_EQ(draw[0].batches[0].vertices[1].position, Vector2(220, 530));

  grow.SetEnabled(false);
  image.BuildMesh(vh);
  EXPECT_EQ(vh.vertices[1].position, Vector3(-50, 50, 0)) << "a disabled modifier leaves the mesh alone";
}

TEST(DrawList, CanvasesDrawBySortingOrderAndMergeRunsOfOneTexture) {
  UiWorld ui;
  ui.canvas.sortingOrder = 5;
  GameObject& overlay = ui.world.CreateGameObject("Overlay");
  // This canvas is made later but has the lower order, so it must come first in the list and be
  // drawn beneath the other.
  overlay.AddComponent<Canvas>().sortingOrder = 1;
  const Layout box{};
  ui.Add<Image>("A", box);
  ui.Add<Image>("B", box);
  ui.Add<Image>("Hidden", box).gameObject().SetActive(false);
  ui.Add<Image>("Disabled", box).SetEnabled(false);
  ui.Add<Image>("OnOverlay", box, &overlay);

  const auto draw = BuildUIDrawList(ui.world);
  ASSERT_EQ(draw.size(), 2u);
  EXPECT_EQ(draw[0].canvas, "Overlay");
  EXPECT_EQ(draw[1].canvas, "Canvas");
  ASSERT_EQ(draw[1].batches.size(), 1u) << "A and B share the sprite atlas";
  // Two images of four vertices each: the hidden and the disabled one must add nothing.
  EXPECT_EQ(draw[1].batches[0].vertices.size(), 8u);
  // The last triangle of a quad closes on the quad's first vertex, which for B is 4, after A's 0
  // to 3.
  EXPECT_EQ(draw[1].batches[0].indices.back(), 4u) << "B's indices follow A's vertices";
  ASSERT_NE(FindUITexture(ui.world, draw[1].batches[0].texture), nullptr);
}

TEST(Sprites, EveryBuiltinSpriteIsPaintedAndUnknownNamesFallBackToWhite) {
  World world;
  SpriteAtlas& atlas = world.Service<SpriteAtlas>();
  const AtlasTexture& tex = atlas.texture();
  for (const VectorSprite& d : BuiltinSprites()) {
    if (d.name == "White") continue;
    SCOPED_TRACE(d.name);
    const Sprite& s = atlas.Find(d.name);
    // An unknown name gives White and no error, so without this check a builtin sprite missing
    // from the atlas would be measured as White.
    ASSERT_EQ(s.name, d.name);
    int painted = 0;
    for (int y = 0; y < s.height; ++y)
      for (int x = 0; x < s.width; ++x) painted += tex.alpha()[(s.y + y) * tex.width() + s.x + x] > 128;
    // Texels above 128 count as painted. A sprite of 96 by 96 has 9216 texels and needs more than
    // 921 of them painted, but not all.
    EXPECT_GT(painted, s.width * s.height / 10) << "an icon covers a good part of its box";
    EXPECT_LT(painted, s.width * s.height) << "and leaves some of it clear";
  }
  EXPECT_EQ(atlas.Find("NoSuchSprite").name, "White");
}
