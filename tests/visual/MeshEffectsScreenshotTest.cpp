// The interface's mesh effects as the GL renderer draws them, offscreen (the scene is in
// MeshEffectsScene.h): gradient text, the same text through the halftone material, a sheared
// banner and a checker bent into a trapezoid by a free quad. The checker is followed square by
// square through the quad's projective mapping, which a seam along the diagonal would break;
// then the whole picture is compared with its reference.
#include "ImageDifference.h"
#include "MeshEffectsScene.h"
#include "OffscreenGl.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/render/gl/UIPass.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace Baltrix::testing {
namespace {

using namespace Engine;

// The picture's pixel at a screen position (y up), as red, green, blue.
Vector3 At(const Bitmap& shot, float x, float y) {
  const std::uint8_t* p = shot.pixel(static_cast<int>(x), kMeshFxHeight - 1 - static_cast<int>(y));
  return {p[0], p[1], p[2]};
}
bool Lit(const Bitmap& shot, float x, float y) {
  const Vector3 c = At(shot, x, y);
  return std::max({c.x, c.y, c.z}) > 100;
}
int LitIn(const Bitmap& shot, Rect r) {
  int lit = 0;
  for (float y = r.y; y < r.y + r.height; ++y)
    for (float x = r.x; x < r.x + r.width; ++x) lit += Lit(shot, x, y);
  return lit;
}

// Where (s, t) of the unit square lands in the quad with these corners (bottom-left, top-left,
// top-right, bottom-right) under the projective mapping of the square onto it.
Vector2 Projective(const std::array<Vector2, 4>& q, float s, float t) {
  // In the order (0,0), (1,0), (1,1), (0,1).
  const Vector2 p0 = q[0], p1 = q[3], p2 = q[2], p3 = q[1];
  const Vector2 d1 = p1 - p2, d2 = p3 - p2, d3 = p0 - p1 + p2 - p3;
  const auto det = [](Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; };
  const float den = det(d1, d2);
  const float g = det(d3, d2) / den, h = det(d1, d3) / den;
  const Vector2 a = p1 - p0 + g * p1, b = p3 - p0 + h * p3;
  return (a * s + b * t + p0) / (g * s + h * t + 1);
}

class MeshEffects : public OffscreenGl {
 protected:
  void SetUp() override { OpenWindow(kMeshFxWidth, kMeshFxHeight); }

  World world;
};

TEST_F(MeshEffects, GradientHalftoneShearAndABentCheckerWithoutASeam) {
  const std::array<Vector2, 4> board = BuildMeshEffectsScene(world);
  LogCapture log;
  const Bitmap shot = renderer->Capture(world, kMeshFxWidth, kMeshFxHeight);
  for (const LogLine& line : log.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;

  // The gradient: red glyphs at the label's left end, blue at its right.
  Vector3 left{0, 0, 0}, right{0, 0, 0};
  for (float y = 490; y < 570; ++y)
    for (float x = 0; x < 60; ++x) {
      if (Lit(shot, 40 + x, y)) left += At(shot, 40 + x, y);
      if (Lit(shot, 300 + x, y)) right += At(shot, 300 + x, y);
    }
  EXPECT_GT(left.x, 3 * left.z) << "red at the left";
  EXPECT_GT(right.z, 3 * right.x) << "blue at the right";

  // The halftone draws the same glyphs as dots: part of them only.
  const int solid = LitIn(shot, {20, 490, 360, 80}), dotted = LitIn(shot, {20, 390, 360, 80});
  EXPECT_GT(dotted, solid / 10);
  EXPECT_LT(dotted, solid * 4 / 5);

  // The shear leans the banner: its top runs out past the rect on the right, its bottom on the left.
  EXPECT_TRUE(Lit(shot, 200 + 130, 310 + 25));
  EXPECT_FALSE(Lit(shot, 200 + 90, 310 - 25));
  EXPECT_TRUE(Lit(shot, 200 - 130, 310 - 25));
  EXPECT_FALSE(Lit(shot, 200 - 90, 310 + 25));

  // Every square of the checker where the projective mapping puts it, sampled away from its edges.
  int wrong = 0, samples = 0;
  for (int i = 0; i < kCheckerCells; ++i)
    for (int j = 0; j < kCheckerCells; ++j)
      for (float fs : {0.25f, 0.5f, 0.75f})
        for (float ft : {0.25f, 0.5f, 0.75f}) {
          const Vector2 p = Projective(board, (i + fs) / kCheckerCells, (j + ft) / kCheckerCells);
          wrong += Lit(shot, p.x, p.y) != ((i + j) % 2 == 0);
          ++samples;
        }
  EXPECT_EQ(wrong, 0) << "of " << samples << " samples";

  ExpectLooksLikeReference(shot, "mesh-effects");
}

TEST_F(MeshEffects, EachShaderVariantIsCompiledOnce) {
  BuildMeshEffectsScene(world);
  UIPass pass;
  pass.Draw(world, {kMeshFxWidth, kMeshFxHeight});
  // The plain shader (the board's projective lookup included) and the halftone's.
  EXPECT_EQ(pass.programs(), 2);
  AddHalftoneLabel(world, {0, -20});
  pass.Draw(world, {kMeshFxWidth, kMeshFxHeight});
  pass.Draw(world, {kMeshFxWidth, kMeshFxHeight});
  EXPECT_EQ(pass.programs(), 2);

  // A patterned halftone is a variant of its own, drawn with the sprite in its cells.
  AddHalftoneLabel(world, {0, -260}, "Star");
  LogCapture log;
  const Bitmap shot = renderer->Capture(world, kMeshFxWidth, kMeshFxHeight);
  for (const LogLine& line : log.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
  pass.Draw(world, {kMeshFxWidth, kMeshFxHeight});
  EXPECT_EQ(pass.programs(), 3);
  EXPECT_GT(LitIn(shot, {20, 0, 360, 80}), 100) << "the stars show";
}

}  // namespace
}  // namespace Baltrix::testing
