/*
 * Checks where rects end up on the screen. The first test varies the screen and the canvas scale
 * mode, and follows one rect held in the top-right corner. The second keeps a canvas of one unit
 * per pixel and varies anchors, pivot, scale and turn under a common parent. Both read the result
 * from the world corners, where index 0 is the bottom-left and index 2 the top-right.
 */
#include "UiWorld.h"

#include <gtest/gtest.h>

using namespace UiTest;

namespace {

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

struct ScaleCase {
  const char* name;
  Vector2 screen;
  CanvasScaleMode mode;
  float match;
  float scale;
  Rect area;           // the canvas area on the screen
  Vector2 topRight;    // a 100x50 rect held 20 units in from the top-right corner
};

}  // namespace

TEST(CanvasScaling, ScalesTheReferenceUniformlyAndLetterboxesWhenShrinkingToFit) {
  // The letterboxed case: 1920/1080 is about 1.78 and 1080/1920 is 0.5625, and the smaller one
  // wins. The canvas is then 1080 * 0.5625 = 607.5 wide, which leaves (1920 - 607.5) / 2 = 656.25
  // on the left. The corner lies 20 * 0.5625 = 11.25 inside the right edge, at 1252.5.
  const ScaleCase cases[] = {
      {"reference", {1080, 1920}, CanvasScaleMode::ShrinkToFit, 0, 1, {0, 0, 1080, 1920}, {1060, 1900}},
      {"half size", {540, 960}, CanvasScaleMode::ShrinkToFit, 0, 0.5f, {0, 0, 540, 960}, {530, 950}},
      {"landscape, letterboxed", {1920, 1080}, CanvasScaleMode::ShrinkToFit, 0, 0.5625f,
       {656.25f, 0, 607.5f, 1080}, {1252.5f, 1068.75f}},
      {"landscape, matched on height", {1920, 1080}, CanvasScaleMode::MatchWidthOrHeight, 1, 0.5625f,
       {0, 0, 1920, 1080}, {1908.75f, 1068.75f}},
      {"tall phone, matched on width", {540, 1200}, CanvasScaleMode::MatchWidthOrHeight, 0, 0.5f,
       {0, 0, 540, 1200}, {530, 1190}},
  };
  for (const ScaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    UiWorld ui(c.screen);
    ui.canvas.scaleMode = c.mode;
    ui.canvas.matchWidthOrHeight = c.match;
    RectTransform& corner = ui.Add("Corner", {{1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 50}});

    EXPECT_NEAR(ui.canvas.scaleFactor(), c.scale, 1e-5f);
    const Rect area = ui.canvas.screenRect();
    ExpectNear(area.min(), c.area.min(), "canvas area min");
    ExpectNear(area.size(), c.area.size(), "canvas area size");
    const auto corners = corner.GetWorldCorners();
    ExpectNear(corners[2], c.topRight, "top-right corner");
    // Never stretched: the rect keeps its 2:1 shape on every screen.
    const Vector2 onScreen = corners[2] - corners[0];
    EXPECT_NEAR(onScreen.x / onScreen.y, 2.0f, 1e-4f);
    EXPECT_NEAR(onScreen.x, 100 * c.scale, 1e-3f);
  }
}

TEST(RectLayout, AnchorsPivotsAndTheTransformPlaceTheRect) {
  UiWorld ui;  // one canvas unit per pixel, canvas centre at (540, 960)
  RectTransform& panel = ui.Add("Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}});
  GameObject* p = &panel.gameObject();
  // The panel covers x 340 to 740 and y 860 to 1060. Stretched with a size of -20, a child is 380
  // by 180 around the same centre, which gives 350 to 730 and 870 to 1050.
  struct Case {
    const char* name;
    Layout layout;
    Vector2 bottomLeft, topRight;
  } cases[] = {
      {"stretched with a margin", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}}, {350, 870}, {730, 1050}},
      {"bottom-left corner", {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 30}}, {350, 870}, {400, 900}},
      {"top edge, stretched across", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 40}}, {340, 1015}, {740, 1055}},
      {"pivot at the right", {{0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {100, 20}}, {440, 950}, {540, 970}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& r = ui.Add(c.name, c.layout, p);
    const auto corners = r.GetWorldCorners();
    ExpectNear(corners[0], c.bottomLeft, "bottom-left");
    ExpectNear(corners[2], c.topRight, "top-right");
    EXPECT_TRUE(r.Contains(r.ScreenCenter()));
  }

  // Scale and turn apply around the pivot: a rect pivoted on its right grows leftward only.
  RectTransform& grown = ui.Add("grown", {{0.5f, 0.5f}, {0.5f, 0.5f}, {1, 0.5f}, {0, 0}, {100, 20}}, p);
  grown.transform().SetLocalScale({2, 2, 1});
  ExpectNear(grown.GetWorldCorners()[0], {340, 940}, "scaled bottom-left");
  ExpectNear(grown.GetWorldCorners()[2], {540, 980}, "scaled top-right");
  grown.transform().SetLocalEulerAngles({0, 0, 90});
  // The doubled rect reached 200 to the left of its pivot at (540, 960). After the turn it reaches
  // 200 down, to y 760, and only 20 to either side.
  EXPECT_TRUE(grown.Contains({540, 900})) << "turned a quarter, it now reaches down from the pivot";
  EXPECT_FALSE(grown.Contains({400, 960}));

  // The parent's size drives its stretched children.
  panel.sizeDelta = {600, 200};
  // The child is as wide as its parent plus its own size of -20: 600 - 20 = 580. No step is run,
  // so the new size must show at once.
  EXPECT_NEAR(ui.world.Find("stretched with a margin")->GetComponent<RectTransform>()->rect().width, 580, 1e-4f);
}
