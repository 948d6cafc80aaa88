/*
 * Compares two versions of a canvas's draw data and checks which screen boxes have to be drawn
 * again. There are three kinds of answer: a list of boxes, an empty list when nothing differs, and
 * no value at all when the structure changed and everything must be redrawn. The helper builds
 * canvases that differ only in their quads or texture.
 */
#include "platform/render/gl/InterfaceDamage.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {
// One canvas with one batch of quads, each given by its lower-left corner and size.
std::vector<UICanvasDraw> Quads(std::initializer_list<Vector4> quads, std::string texture = "ui/sprites") {
  UIDrawBatch batch;
  batch.texture = std::move(texture);
  for (const Vector4& q : quads) {
    // The indices count from the batch's first vertex, so the second quad starts at 4.
    const auto at = static_cast<std::uint32_t>(batch.vertices.size());
    for (Vector2 c : {Vector2{q.x, q.y}, Vector2{q.x + q.z, q.y}, Vector2{q.x + q.z, q.y + q.w}, Vector2{q.x, q.y + q.w}})
      batch.vertices.push_back({c, {0, 0}, {0, 0, 0, 0}, {}});
    // Two triangles that share the diagonal from the lower-left to the upper-right corner.
    batch.indices.insert(batch.indices.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
  }
  UICanvasDraw canvas;
  canvas.canvas = "Canvas";
  canvas.screenRect = {0, 0, 1080, 1920};
  canvas.batches.push_back(std::move(batch));
  return {canvas};
}
}  // namespace

TEST(InterfaceDamage, CoversWhereAQuadWasAndWhereItIs) {
  const auto before = Quads({{10, 10, 20, 20}, {500, 500, 100, 40}});
  const auto now = Quads({{10, 10, 20, 20}, {490, 495, 120, 50}});
  // The old quad spans (500, 500) to (600, 540), inside the new one, so the union is the new quad.
  // The unchanged quad adds nothing.
  EXPECT_EQ(InterfaceDamage(before, now, false), (std::vector<DamageRect>{{{490, 495}, {610, 545}}}));
}

TEST(InterfaceDamage, NothingChangedIsNoBox) {
  EXPECT_EQ(InterfaceDamage(Quads({{10, 10, 20, 20}}), Quads({{10, 10, 20, 20}}), false), std::vector<DamageRect>{});
}

TEST(InterfaceDamage, AnotherCountCoversBothWholeBatches) {
  // With differing counts the quads are not paired: even the unchanged first one is inside the
  // box.
  EXPECT_EQ(InterfaceDamage(Quads({{10, 10, 20, 20}}), Quads({{10, 10, 20, 20}, {100, 200, 10, 10}}), false),
            (std::vector<DamageRect>{{{10, 10}, {110, 210}}}));
}

TEST(InterfaceDamage, ChangesFarApartGetABoxEachAndNearOnesShareOne) {
  // A coin turning at the bottom left and a button pulsing across the screen: two boxes, not
  // the 1000 x 800 one around both.
  const auto far = InterfaceDamage(Quads({{10, 10, 40, 40}, {700, 700, 300, 100}}),
                                   Quads({{12, 10, 36, 40}, {690, 695, 320, 110}}), false);
  // The coin's box keeps its old width, 10 to 50, as the new quad spans only 12 to 48.
  EXPECT_EQ(far, (std::vector<DamageRect>{{{10, 10}, {50, 50}}, {{690, 695}, {1010, 805}}}));
  // Two glyphs of a label side by side: one box.
  const auto near = InterfaceDamage(Quads({{100, 100, 30, 40}, {135, 100, 30, 40}}),
                                    Quads({{100, 102, 30, 40}, {135, 102, 30, 40}}), false);
  // The glyphs lie 5 apart, and moving up by 2 stretches the box from 100 to 142.
  EXPECT_EQ(near, (std::vector<DamageRect>{{{100, 100}, {165, 142}}}));
}

TEST(InterfaceDamage, ChangedStructureRedrawsEverything) {
  const auto base = Quads({{10, 10, 20, 20}});
  EXPECT_FALSE(InterfaceDamage(base, Quads({{10, 10, 20, 20}}, "ui/font"), false)) << "another atlas";
  EXPECT_FALSE(InterfaceDamage(base, {}, false)) << "a canvas less";
  EXPECT_FALSE(InterfaceDamage(base, base, true)) << "the atlas's texels changed";
  auto moved = base;
  moved[0].screenRect.x = 40;
  EXPECT_FALSE(InterfaceDamage(base, moved, false)) << "the canvas moved (a resize)";
}
