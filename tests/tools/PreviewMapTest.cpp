// The title's preview maps: the shipped files equal a fresh build of their stages, each loads as a
// still picture of only render components, and the stage a theme shows is chosen from the layouts.
#include "tools/preview/PreviewMap.h"
#include "tools/solver/SolverGame.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/MeshFilter.h"
#include "platform/scene/AssetsDir.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/SceneLoader.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace Baltrix::Levels {
namespace {

constexpr ThemaColor kThemes[] = {ThemaColor::BLUE, ThemaColor::GREEN, ThemaColor::YELLOW, ThemaColor::RED};

std::filesystem::path PreviewFile(ThemaColor thema) {
  return Engine::FindAssetsDir() / "scene" / "previews" / (PreviewName(thema) + ".json");
}

TEST(PreviewMapTest, ShippedPreviewsEqualAFreshBuildOfTheirStages) {
  SolverGame game;
  for (ThemaColor thema : kThemes)
    EXPECT_EQ(Engine::SceneBuilder::ReadFile(PreviewFile(thema)), PreviewMapText(game, thema))
        << PreviewName(thema) << " is stale: run `make previews`";
}

struct Picture {
  int renderers = 0;
  std::set<std::string> pieces;     // names of the root's children
  std::set<std::string> strangers;  // component types other than render ones
};

void Survey(const Engine::GameObject& go, Picture& out) {
  for (const auto& component : go.components()) {
    const std::string type(component->ClassName());
    if (type == "MeshRenderer") ++out.renderers;
    if (type == "MeshFilter") {
      EXPECT_TRUE(static_cast<const Engine::MeshFilter&>(*component).sharedMesh) << go.name << " shows no mesh";
    }
    if (type != "Transform" && type != "MeshFilter" && type != "MeshRenderer") out.strangers.insert(type);
  }
  for (const Engine::Transform* child : go.transform().children()) Survey(child->gameObject(), out);
}

// The previews are included from two roots, as the game scene's roots include theirs: each
// include is read relative to the file that names it.
TEST(PreviewMapTest, EachPreviewLoadsAsAStillPictureWhereTheTitleSlidesToIt) {
  Engine::World world;
  const auto include = [](ThemaColor thema) { return R"({"include": "previews/)" + PreviewName(thema) + R"(.json"})"; };
  const std::string scene = R"({"version": 1, "objects": [{"name": "Cool", "children": [)" + include(ThemaColor::BLUE) +
                            ", " + include(ThemaColor::GREEN) + R"(]}, {"name": "Warm", "children": [)" +
                            include(ThemaColor::YELLOW) + ", " + include(ThemaColor::RED) + "]}]}";
  Engine::LoadSceneText(world, scene, (Engine::FindAssetsDir() / "scene" / "preview.json").string());
  world.Step(1.0f / 60.0f);
  for (ThemaColor thema : kThemes) {
    SCOPED_TRACE(PreviewName(thema));
    Engine::GameObject* root = world.Find(PreviewName(thema));
    ASSERT_NE(root, nullptr);
    EXPECT_FLOAT_EQ(root->transform().position().x, -40.0f * static_cast<float>(thema));
    Picture picture;
    for (const Engine::Transform* child : root->transform().children()) picture.pieces.insert(child->gameObject().name);
    Survey(*root, picture);
    EXPECT_TRUE(picture.strangers.empty()) << *picture.strangers.begin();
    for (const char* piece : {"Tiles", "Deco", "Wall_Straight", "Start_Point", "Finish_Point"})
      EXPECT_TRUE(picture.pieces.contains(piece)) << "no " << piece;
    // A whole stage, yet a sensible number of objects for a backdrop.
    EXPECT_GT(picture.renderers, 30);
    EXPECT_LT(picture.renderers, 300);
  }
}

// One layout per entry: its theme and, when `turret` is set, a turret at that spot.
struct Layout {
  ThemaColor thema;
  std::optional<Engine::Vector3> turret = std::nullopt;
};

MapDeployInfo Layouts(std::initializer_list<Layout> layouts) {
  MapDeployInfo info;
  for (const Layout& l : layouts) {
    StageData& stage = info.StageDeployList.emplace_back();
    stage.MapThema = l.thema;
    stage.ObjectDeployList.push_back({.Name = "Floor_Tile", .Position = {0, 0, 0}});
    if (l.turret) stage.ObstacleDeployList.push_back({.Name = "Turret_Bullet", .Position = *l.turret});
  }
  return info;
}

TEST(PreviewMapTest, ShowsTheThemesFirstChapterUpToItsLastStageWithAClearMiddle) {
  using enum ThemaColor;
  const Engine::Vector3 middle{0, 0, 1}, aside{3, 0, 0};
  const MapDeployInfo layouts = Layouts({{BLUE}, {BLUE, aside}, {GREEN, middle}, {BLUE}, {BLUE}, {BLUE, middle},
                                         {BLUE}, {GREEN, middle}, {YELLOW}, {YELLOW, aside}});
  struct Case {
    ThemaColor thema;
    int stage;
  } cases[] = {
      {BLUE, 4},    // the fifth BLUE layout (5) has a turret in the middle; the sixth is another chapter's
      {GREEN, 7},   // no GREEN middle is clear: the chapter's last
      {YELLOW, 9},  // a turret to the side is no hindrance
  };
  for (const Case& c : cases) EXPECT_EQ(PreviewStage(layouts, c.thema), c.stage) << PreviewName(c.thema);
  EXPECT_THROW(PreviewStage(layouts, RED), std::invalid_argument);
  EXPECT_THROW(PreviewName(static_cast<ThemaColor>(7)), std::invalid_argument);
}

}  // namespace
}  // namespace Baltrix::Levels
