#include "MeshFxWorld.h"

#include "platform/ui/Image.h"
#include "ui/meshfx/UIShape.h"

#include <gtest/gtest.h>

using namespace MeshFxTest;

namespace {

struct ImageCase {
  const char* name;
  ImageType type;
  int vertices;
};

const ImageCase kImages[] = {{"simple", ImageType::Simple, 4}, {"sliced", ImageType::Sliced, 36}};

Image& Panel(MeshFxWorld& ui, ImageType type, Vector2 size = {300, 200}) {
  Image& image = ui.Add<Image>("Banner", size);
  image.sprite = "Panel";  // 32 texels on every border
  image.type = type;
  return image;
}

void ExpectNear(const std::vector<Vector2>& a, const std::vector<Vector2>& b, const char* what) {
  ASSERT_EQ(a.size(), b.size()) << what;
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_NEAR(a[i].x, b[i].x, 1e-3) << what << " vertex " << i;
    EXPECT_NEAR(a[i].y, b[i].y, 1e-3) << what << " vertex " << i;
  }
}

}  // namespace

TEST(UIShape, ZeroShearLeavesEveryVertexInPlace) {
  for (const ImageCase& c : kImages) {
    MeshFxWorld ui;
    Image& image = Panel(ui, c.type);
    VertexHelper plain, sheared;
    image.BuildMesh(plain);
    image.gameObject().AddComponent<UIShape>();
    image.BuildMesh(sheared);
    ASSERT_EQ(sheared.currentVertCount(), c.vertices) << c.name;
    ExpectNear(Positions(sheared), Positions(plain), c.name);
  }
}

TEST(UIShape, ShearSlantsAcrossTheRect) {
  MeshFxWorld ui;
  Image& image = Panel(ui, ImageType::Simple, {200, 100});
  UIShape& shape = image.gameObject().AddComponent<UIShape>();
  shape.shearX = 45;  // tan 45° = 1: the top moves right by half the width, the bottom left
  VertexHelper vh;
  image.BuildMesh(vh);
  ExpectNear(Positions(vh), {{-200, -50}, {0, 50}, {200, 50}, {0, -50}}, "shearX 45");

  shape.shearX = 0;
  shape.shearY = 45;  // the right edge rises by half the height
  image.BuildMesh(vh);
  ExpectNear(Positions(vh), {{-100, -100}, {-100, 0}, {100, 100}, {100, 0}}, "shearY 45");
}

TEST(UIShape, FreeQuadOnTheRectCornersChangesNothingAndGivesEveryCornerRatioTwo) {
  for (const ImageCase& c : kImages) {
    MeshFxWorld ui;
    Image& image = Panel(ui, c.type);
    VertexHelper plain, quad;
    image.BuildMesh(plain);
    image.gameObject().AddComponent<UIShape>().shapeType = ShapeType::FreeQuad;
    image.BuildMesh(quad);
    ExpectNear(Positions(quad), Positions(plain), c.name);
    for (int j = 0; j < quad.currentVertCount(); ++j) {
      const UIVertex& v = quad.vertices[j];
      EXPECT_NEAR(v.uv1.z, 2, 1e-4) << c.name << " vertex " << j;
      EXPECT_NEAR(v.uv1.w, 2, 1e-4);
      // The shader divides by the ratio and reads the plain texture coordinate.
      EXPECT_NEAR(v.uv1.x / v.uv1.z, v.uv0.x, 1e-6);
      EXPECT_NEAR(v.uv1.y / v.uv1.w, v.uv0.y, 1e-6);
    }
  }
}

TEST(UIShape, HandlesFollowTheCornersWhenTheRectIsResized) {
  MeshFxWorld ui;
  Image& image = Panel(ui, ImageType::Simple, {200, 100});
  UIShape& shape = image.gameObject().AddComponent<UIShape>();
  shape.shapeType = ShapeType::FreeQuad;
  VertexHelper vh;
  image.BuildMesh(vh);  // takes the handles from the mesh
  shape.HandlePositions()[2] += Vector3(30, 20, 0);  // drag the top-right handle out

  image.rectTransform().sizeDelta = {400, 100};  // wider by 100 on each side of the pivot
  image.BuildMesh(vh);
  ExpectNear(Positions(vh), {{-200, -50}, {-200, 50}, {230, 70}, {200, -50}}, "after resize");
  EXPECT_EQ(shape.BoundPositions()[3], Vector3(200, -50, 0));

  image.BuildMesh(vh);  // nothing changed since: the handles stay
  ExpectNear(Positions(vh), {{-200, -50}, {-200, 50}, {230, 70}, {200, -50}}, "next rebuild");
}

TEST(UIShape, SlicedFreeQuadKeepsTheBorderLinesOnTheBentGrid) {
  MeshFxWorld ui;
  Image& image = Panel(ui, ImageType::Sliced, {300, 200});
  UIShape& shape = image.gameObject().AddComponent<UIShape>();
  shape.shapeType = ShapeType::FreeQuad;
  VertexHelper vh;
  image.BuildMesh(vh);
  // Narrow the top to half its width: a trapezoid.
  shape.HandlePositions()[1] = {-75, 100, 0};
  shape.HandlePositions()[2] = {75, 100, 0};
  image.BuildMesh(vh);
  const auto p = Positions(vh);
  EXPECT_NEAR(p[9].x, -75, 1e-3);
  EXPECT_NEAR(p[34].x, 75, 1e-3);
  // The bottom-left border corner stays 32 up the left edge and 32 in along the bottom:
  // bottom edge at u = 32/300, top edge point at the same u, mixed at v = 32/200.
  const float u = 32.0f / 300, v = 32.0f / 200;
  const float bottom = -150 + 300 * u, top = -75 + 150 * u;
  EXPECT_NEAR(p[2].x, bottom + (top - bottom) * v, 1e-3);
  EXPECT_NEAR(p[2].y, -100 + 200 * v, 1e-3);
  // A bent quad: the two corners of the top row differ in ratio, so no seam along its diagonal.
  EXPECT_GT(std::abs(vh.vertices[9].uv1.z - vh.vertices[8].uv1.z), 0.01f);
}

TEST(UIShape, ZeroSizedImageIsLeftUntouched) {
  MeshFxWorld ui;
  Image& image = Panel(ui, ImageType::Simple, {0, 100});
  UIShape& shape = image.gameObject().AddComponent<UIShape>();
  shape.shearX = 30;
  VertexHelper plain, vh;
  image.BuildMesh(vh);
  for (const UIVertex& v : vh.vertices) {
    EXPECT_TRUE(std::isfinite(v.position.x) && std::isfinite(v.position.y));
    EXPECT_EQ(v.position.x, 0);
  }
}
