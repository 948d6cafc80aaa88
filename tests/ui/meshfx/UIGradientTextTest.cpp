/*
 * Checks the colours and the material that the gradient effect gives a text label. A test builds
 * its own Label, changes the effect's fields, then either passes a hand-made quad straight to
 * ModifyMesh, where the expected corner colours are known exactly, or has the label build its own
 * mesh with the effect attached. The halftone settings take another path: they reach the material
 * through OnValidate, and the values that depend on the label's size are checked once a mesh has
 * been built.
 */
#include "MeshFxWorld.h"

#include "platform/ui/Text.h"
#include "ui/meshfx/UIGradientText.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace MeshFxTest;

namespace {

Gradient RedToBlue() {
  Gradient g;
  // A key is a value followed by its place from 0 to 1: red at 0, blue at 1, and alpha falling
  // from 1 to 0.5.
  g.colorKeys = {{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}};
  g.alphaKeys = {{1, 0}, {0.5f, 1}};
  return g;
}

// The world comes first because text and effect are references to components inside it, so it must
// be built before them and outlive them.
struct Label {
  MeshFxWorld ui;
  Text& text = ui.Add<Text>("Title", {400, 100});
  UIGradientText& effect = text.gameObject().AddComponent<UIGradientText>();
  Label() {
    text.text = "BALTRIX";
    text.horizontalOverflow = HorizontalWrapMode::Overflow;
    text.alignment = TextAnchor::MiddleCenter;
    effect.gradient = RedToBlue();
  }
};

}  // namespace

TEST(UIGradientText, RedToBlueAtAngleZeroRunsFromTheLeftEdgeToTheRight) {
  Label label;
  VertexHelper vh;
  // The rect's own edges: a quad spanning the whole label shows both ends of the gradient.
  label.effect.ModifyMesh(vh);  // empty list: nothing to colour, nothing breaks
  // The corners come in the order bottom-left, top-left, top-right, bottom-right, so 0 and 1 lie
  // on the left edge, 2 and 3 on the right.
  vh.AddRect({-200, -50}, {200, 50}, {0, 0}, {1, 1}, {});
  label.effect.ModifyMesh(vh);
  EXPECT_EQ(vh.vertices[0].color, (Color32{255, 0, 0, 255})) << "left edge";
  EXPECT_EQ(vh.vertices[1].color, (Color32{255, 0, 0, 255}));
  EXPECT_EQ(vh.vertices[2].color.b, 255) << "right edge";
  EXPECT_EQ(vh.vertices[2].color.r, 0);
  // Half of 255 is 127.5, which rounds up to 128.
  EXPECT_EQ(vh.vertices[3].color.a, 128) << "alpha keys blend too";
  EXPECT_EQ(vh.vertices[2].uv1, Vector4(1, 1, 1, 1));

  // The glyphs of the label itself: reder the further left they stand.
  label.text.BuildMesh(vh);
  ASSERT_GT(vh.currentVertCount(), 8);
  const auto leftmost = std::min_element(vh.vertices.begin(), vh.vertices.end(),
                                         [](auto& a, auto& b) { return a.position.x < b.position.x; });
  const auto rightmost = std::max_element(vh.vertices.begin(), vh.vertices.end(),
                                          [](auto& a, auto& b) { return a.position.x < b.position.x; });
  // Only the order is compared, because the exact shades depend on where the font places the
  // glyphs.
  EXPECT_GT(leftmost->color.r, rightmost->color.r);
  EXPECT_LT(leftmost->color.b, rightmost->color.b);
}

TEST(UIGradientText, AtNinetyDegreesTheGradientRunsUpTheLabel) {
  Label label;
  label.effect.angle = 90;
  VertexHelper vh;
  vh.AddRect({-200, -50}, {200, 50}, {0, 0}, {1, 1}, {});
  label.effect.ModifyMesh(vh);
  // Turned a quarter: the bottom edge reads the gradient's far end, the top its start.
  EXPECT_EQ(vh.vertices[0].color.b, 255) << "bottom-left";
  EXPECT_EQ(vh.vertices[1].color.r, 255) << "top-left";
  EXPECT_EQ(vh.vertices[0].color, vh.vertices[3].color) << "the same along a row";
}

TEST(UIGradientText, HalftoneGivesTheLabelItsMaterialAndBlendingTakesItBack) {
  Label label;
  UIGradientText& e = label.effect;
  e.gradientType = GradientType::Halftone;
  e.angle = 90;
  e.density = 12;
  e.useAlphaClip = false;
  e.isUsingTexture = true;
  e.patternTexture = "ui/dots";
  // Setting the fields alone does not reach the material; this call applies them.
  e.OnValidate();
  // An assertion that ends the test, since the lines below dereference the material.
  ASSERT_TRUE(e.mat);
  EXPECT_EQ(label.text.material, e.mat);
  EXPECT_EQ(e.mat->shader, "Custom/UI/HalftoneCG");
  EXPECT_FLOAT_EQ(e.mat->GetFloat("_Density"), 12);
  EXPECT_FLOAT_EQ(e.mat->GetFloat("_Scale"), 0.5f);
  // The component takes degrees and the shader radians: 90 degrees is pi / 2.
  EXPECT_NEAR(e.mat->GetFloat("_Angle"), 1.5707963f, 1e-6);
  EXPECT_EQ(e.mat->GetVector("_AlphaData"), Vector4(1, 0.5f, 0, 0));
  EXPECT_FALSE(e.mat->IsKeywordEnabled("_USE_ALPHACLIP"));
  EXPECT_TRUE(e.mat->IsKeywordEnabled("_USE_TEXTURE"));
  EXPECT_EQ(e.mat->GetTexture("_SubTex"), "ui/dots");

  VertexHelper vh;
  label.text.BuildMesh(vh);
  // Sizes reach the material with the mesh: 400 gives 1.6 and 100 gives 0.4.
  EXPECT_FLOAT_EQ(e.mat->GetFloat("_RatioH"), 400 * 0.004f);
  EXPECT_FLOAT_EQ(e.mat->GetFloat("_RatioV"), 100 * 0.004f);

  e.gradientType = GradientType::Blending;
  e.OnValidate();
  EXPECT_EQ(label.text.material, nullptr);
}

TEST(UIGradientText, ALabelOfNoSizeIsLeftAlone) {
  Label label;
  // With no width there is no fraction of the way across to colour by.
  label.text.rectTransform().sizeDelta = {0, 100};
  VertexHelper vh;
  // The gradient has no green, so recolouring would change this value.
  vh.AddRect({0, 0}, {10, 10}, {0, 0}, {1, 1}, Color32{1, 2, 3, 4});
  label.effect.ModifyMesh(vh);
  EXPECT_EQ(vh.vertices[0].color, (Color32{1, 2, 3, 4}));
}
