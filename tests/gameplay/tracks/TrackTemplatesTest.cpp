// The shipped track templates, copied as the stage builder copies them.
#include "TrackWorld.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/AssetsDir.h"
#include "platform/scene/Instantiate.h"
#include "platform/scene/TemplateLibrary.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Baltrix::testing {
namespace {

// Adds the shipped templates to the TrackWorld fixture, so each test examines a fresh copy rather
// than the hand-built tracks of MakeTrack.
class TrackTemplatesTest : public TrackWorld {
 protected:
  TrackTemplatesTest() { library_.LoadDirectory(Templates()); }
  static std::filesystem::path Templates() { return Engine::FindAssetsDir() / "templates"; }
  Engine::GameObject& Copy(std::string_view name) { return Engine::Instantiate(library_.Get(name)); }
  // Reads the file itself, not a copy made from it, so two templates can be compared field by
  // field. A file that cannot be opened makes parse throw.
  static nlohmann::json Read(const std::string& name) {
    std::ifstream in(Templates() / (name + ".json"));
    return nlohmann::json::parse(in);
  }

 private:
  // Bound after the TrackWorld base has made the world and before the constructor body runs, so
  // LoadDirectory can already use it.
  Engine::TemplateLibrary& library_ = world().Service<Engine::TemplateLibrary>();
};

TEST_F(TrackTemplatesTest, ObstacleTracksCarryTheirObstacleAsTheMover) {
  for (const char* name : {"Track_Saw", "Track_Bullet", "Track_Laser"}) {
    SCOPED_TRACE(name);
    auto* track = Copy(name).GetComponent<TrackController_Obstacle>();
    ASSERT_NE(track, nullptr);
    ASSERT_TRUE(track->StartPoint && track->MoveTarget && track->Template_TrackPoint && track->Template_TrackLine);
    ASSERT_TRUE(track->ObstacleCtrl);
    // Moving MoveTarget must move the obstacle itself, so both have to be the same transform.
    EXPECT_EQ(&track->ObstacleCtrl->transform(), track->MoveTarget.get());
    // Turrets tell that they ride a track by their parent's controller.
    EXPECT_EQ(track->ObstacleCtrl->transform().parent(), &track->transform());
  }
}

// The carried obstacle is the standalone obstacle's subtree; a change to one must reach the other.
TEST_F(TrackTemplatesTest, CarriedObstaclesMatchTheirOwnTemplates) {
  for (auto [track, obstacle] : {std::pair{"Track_Saw", "Saw"}, std::pair{"Track_Bullet", "Turret_Bullet"},
                                 std::pair{"Track_Laser", "Turret_Laser"}}) {
    const nlohmann::json own = Read(obstacle);
    const nlohmann::json trackJson = Read(track);
    // Points into trackJson, which therefore has to outlive the comparison.
    const nlohmann::json* carried = nullptr;
    for (const auto& child : trackJson.at("children"))
      if (child.at("name") == obstacle) carried = &child;
    ASSERT_NE(carried, nullptr) << track;
    // Compares the whole subtree, so a value changed in just one of the two files fails here.
    EXPECT_EQ(*carried, own) << track;
  }
}

TEST_F(TrackTemplatesTest, WallTracksCarryChainsOfTwoUnitPiecesAlongTheTrack) {
  for (const char* name : {"Track_Wall", "Track_DeadWall"}) {
    auto* track = Copy(name).GetComponent<TrackController_Wall>();
    ASSERT_NE(track, nullptr) << name;
    ASSERT_TRUE(track->StartPoint && track->MoveTarget) << name;
    // Pieces are chained along the mover's local z, so its forward must lie along the track's x
    // for the chain to follow the track.
    EXPECT_NEAR(Engine::Distance(track->MoveTarget->forward(), Engine::Vec3::right), 0, 1e-6f) << name;
  }
  for (const char* name : {"MoveWall_BLUE", "MoveWall_GREEN", "MoveWall_YELLOW", "MoveWall_RED"}) {
    Engine::GameObject& piece = Copy(name);
    EXPECT_EQ(piece.layer, 6) << name;
    auto* box = piece.GetComponent<Engine::BoxCollider>();
    ASSERT_NE(box, nullptr) << name;
    EXPECT_FALSE(box->isTrigger);
    // Turned half round on the mover, it covers the two units ahead of its place in the chain.
    EXPECT_EQ(box->center.z - box->size.z / 2, -2.0f) << name;
    EXPECT_EQ(box->center.z + box->size.z / 2, 0.0f) << name;
  }
}

TEST_F(TrackTemplatesTest, TheSegmentModelSpansTwoUnitsAlongZ) {
  const Engine::Transform* model = Copy("Track_Line").transform().Find("Model");
  ASSERT_NE(model, nullptr);
  // The near end sits on the object's origin, so a segment placed on a way-point starts there and
  // scaling its z moves only the far end.
  EXPECT_EQ(model->localPosition().z - model->localScale().z / 2, 0.0f);
  EXPECT_EQ(model->localPosition().z + model->localScale().z / 2, 2.0f);
}

}  // namespace
}  // namespace Baltrix::testing
