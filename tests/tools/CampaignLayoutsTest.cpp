// The shipped campaign as a whole: every stage has a shape of its own, every kind of piece is
// used somewhere, and what rides a track stays over the stage.
#include "data/stages/PieceTemplates.h"
#include "data/tables/TableManager.h"
#include "gameplay/tracks/TrackController.h"
#include "platform/core/World.h"
#include "platform/scene/AssetsDir.h"
#include "tools/level/StageCompiler.h"
#include "tools/solver/SolverGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>

namespace Baltrix::Levels {
namespace {

// A stage's outline of walls: where each wall piece stands (solid, breakable or lethal), which way
// and how long. The frame every stage has is part of it, so two stages differ by their inner walls.
using Outline = std::set<std::tuple<std::string, long, long, long, long>>;

Outline OutlineOf(const StageData& stage) {
  const auto tenths = [](float v) { return std::lround(v * 10.0f); };
  Outline outline;
  const auto add = [&](const std::string& name, Engine::Vector3 position, float yaw, float length) {
    outline.insert({name, tenths(position.x), tenths(position.z), tenths(yaw), tenths(length)});
  };
  for (const ObjectData& piece : stage.ObjectDeployList)
    if (piece.Name.rfind("Wall_", 0) == 0 || piece.Name == "Block_Break")
      add(piece.Name, piece.Position, piece.EulerAngles.y, piece.Scale.x);
  for (const ObstacleData& piece : stage.ObstacleDeployList)
    if (piece.Name == "DeadWall") add(piece.Name, piece.Position, piece.EulerAngles.y, 1);
  return outline;
}

MapDeployInfo ShippedLayouts() { return CompileStageFiles(StageSourceFiles(Engine::FindAssetsDir() / "stages")); }

TEST(CampaignLayoutsTest, NoTwoStagesShareAnOutlineOfWalls) {
  const MapDeployInfo info = ShippedLayouts();
  std::map<Outline, std::size_t> first;
  for (std::size_t s = 0; s < info.StageDeployList.size(); ++s) {
    const auto [seen, added] = first.emplace(OutlineOf(info.StageDeployList[s]), s);
    EXPECT_TRUE(added) << "stage " << s + 1 << " has the walls of stage " << seen->second + 1;
  }
}

TEST(CampaignLayoutsTest, EveryKindOfPieceIsUsed) {
  const MapDeployInfo info = ShippedLayouts();
  std::set<std::string> used;
  for (const StageData& stage : info.StageDeployList) {
    for (const auto& p : stage.ObjectDeployList) used.insert(p.Name);
    for (const auto& p : stage.ObstacleDeployList) used.insert(p.Name);
    for (const auto& p : stage.TrackObstacle_DeployList) used.insert(p.Name);
    for (const auto& p : stage.TrackWall_DeployList) used.insert(p.Name);
  }
  for (const PieceTemplate& kind : PieceTemplates())
    EXPECT_TRUE(used.count(std::string(kind.name))) << kind.name << " is on no stage";
}

// Each stage as the game builds it: every piece a track carries, at every way-point its mover
// turns at (as the track runs them, a wall chain's first leg shortened by the chain), lies within
// the stage's bounds (the middle of its frame walls). Beyond them it would glide over the void.
TEST(CampaignLayoutsTest, WhatRidesATrackStaysWithinTheFrame) {
  SolverGame game;
  for (int stage = 0; stage < game.StageCount(); ++stage) {
    game.Play(stage, {}, 1);
    const StageData& layout = TableManager::Instance()->Maps().StageDeployList.at(static_cast<std::size_t>(stage));
    const Engine::Vector2 lo = layout.MinMapSize_XZ - 1e-3f, hi = layout.MaxMapSize_XZ + 1e-3f;
    for (TrackController* track : game.world().FindObjectsOfType<TrackController>()) {
      const Engine::Transform& mover = *track->MoveTarget;
      std::vector<Engine::Vector3> carried;
      for (const Engine::Transform* piece : mover.children()) carried.push_back(piece->position() - mover.position());
      if (carried.empty()) carried.emplace_back(0, 0, 0);
      for (const Engine::Vector3& turn : track->WayPointList)
        for (const Engine::Vector3& offset : carried) {
          const Engine::Vector3 at = turn + offset;
          EXPECT_TRUE(at.x >= lo.x && at.x <= hi.x && at.z >= lo.y && at.z <= hi.y)
              << "stage " << stage + 1 << ": " << track->gameObject().name << " carries a piece to (" << at.x << ", "
              << at.z << "), beyond (" << lo.x << ".." << hi.x << ", " << lo.y << ".." << hi.y << ")";
        }
    }
  }
}

}  // namespace
}  // namespace Baltrix::Levels
