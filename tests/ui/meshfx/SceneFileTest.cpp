// The effects and tween components as a screen layout writes them: read from scene text, then
// working on the first frames.
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/scene/SceneLoader.h"
#include "platform/tween/TweenService.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/meshfx/UIGradientText.h"
#include "ui/meshfx/UIShape.h"
#include "ui/tweens/NorrikTweenRoulette.h"
#include "ui/tweens/NorrikTweenScale.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// Loads a small layout from JSON text, steps the world twice and checks that the components not
// only took their values but act on them: the label's colours, the banner's slant, the running
// pulse and the wheel's split. The objects are found by the names in the text, so those names and
// the numbers beside them must change together with the checks.
constexpr std::string_view kScene = R"({"version": 1, "objects": [
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Title", "components": [
      {"type": "RectTransform", "sizeDelta": [600, 150]},
      {"type": "Text", "text": "BALTRIX", "fontSize": 120, "alignment": "MiddleCenter"},
      {"type": "UIGradientText", "angle": 0, "gradient": {
        "colorKeys": [{"color": [1, 0, 0, 1], "time": 0}, {"color": [0, 0, 1, 1], "time": 1}],
        "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 1, "time": 1}]}}]},
    {"name": "Banner", "components": [
      {"type": "RectTransform", "sizeDelta": [400, 100]},
      {"type": "Image", "sprite": "Panel"},
      {"type": "UIShape", "shapeType": "Shear", "shearX": 20}]},
    {"name": "Start", "components": [
      {"type": "RectTransform", "sizeDelta": [300, 120]},
      {"type": "NorrikTweenScale", "IsAlwaysPlay": true, "EndScale": [1.08, 1.08, 1], "Duration": 0.6,
       "Loop": -1, "LoopType": 1, "EaseType": 4}]},
    {"name": "Wheel", "components": [
      {"type": "NorrikTweenRoulette", "RectTransIndicator": "Needle", "DctRotator": "Needle",
       "SplitInfoList": [{"SplitIndex": 1, "AngleStart": -45, "AngleEnd": 0, "MultipleValue": 2},
                         {"SplitIndex": 2, "AngleStart": 0, "AngleEnd": 45, "MultipleValue": 3}]}],
     "children": [{"name": "Needle", "components": [
       {"type": "RectTransform"}, {"type": "NorrikTweenRotation", "LoopType": 1}]}]}
  ]}]})";

}  // namespace

TEST(MeshFxScene, ComponentsReadFromALayoutWork) {
  World world;
  LoadSceneText(world, kScene, "layout.json");
  // Two frames make 0.0625 s, about a tenth of the pulse's 0.6 s, so the scale is only expected to
  // have passed 1, not to equal a set value.
  world.Step(1.0f / 32);
  world.Step(1.0f / 32);

  VertexHelper vh;
  world.Find("Title")->GetComponent<Text>()->BuildMesh(vh);
  ASSERT_GT(vh.currentVertCount(), 0);
  // The red channel falls from 1 at time 0 to 0 at time 1, so the first vertex must be redder than
  // the last.
  EXPECT_GT(vh.vertices.front().color.r, vh.vertices.back().color.r) << "red on the left, blue on the right";

  // The helper still holds the title's mesh here; the check below reads from index 0 and so relies
  // on BuildMesh starting afresh.
  world.Find("Banner")->GetComponent<Image>()->BuildMesh(vh);
  EXPECT_GT(vh.vertices[1].position.x, vh.vertices[0].position.x) << "the top slants right";

  auto* pulse = world.Find("Start")->GetComponent<NorrikTweenScale>();
  // The test never starts the tween itself; IsAlwaysPlay in the layout has to do it.
  EXPECT_TRUE(world.Service<TweenService>().IsTweening(pulse->TweenKey()));
  EXPECT_GT(pulse->transform().localScale().x, 1);

  auto* wheel = world.Find("Wheel")->GetComponent<NorrikTweenRoulette>();
  // The layout gives this reference as the name of a child listed after the component.
  ASSERT_TRUE(wheel->DctRotator);
  EXPECT_EQ(wheel->SplitInfoList.size(), 2u);
  // The first split covers -45 to 0 and yields 2; an angle within the second would yield 3.
  EXPECT_EQ(wheel->GetCurrRouletteSplit(false).MultipleValue, 2) << "the needle starts at -45";
}
