#pragma once
// A world with a TableManager holding the track rows a test adds, and track objects built as
// the templates build them: a start point and a mover under the track object, plus marker and
// segment prototypes. Frames are 1/32 s, so steps add up exactly.
#include "data/tables/TableManager.h"
#include "gameplay/tracks/TrackController_Obstacle.h"
#include "gameplay/tracks/TrackController_Wall.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "tests/data/TableFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Baltrix::testing {

inline constexpr float TrackFrame = 1.0f / 32.0f;

class TrackWorld : public ::testing::Test {
 protected:
  TrackWorld() {
    ResetTableSingletons();
    Engine::Debug::SetEcho(false);
    Engine::GameObject& go = world_->CreateGameObject("TableManager");
    go.SetActive(false);
    tables_ = &go.AddComponent<TableManager>();
    Table_ConfigJson config;
    config.INDEX = 1;
    tables_->ConfigAsset.datas = {config};
    go.SetActive(true);
    point_ = &Prototype("TrackPoint");
    line_ = &Prototype("TrackLine");
    wall_ = &Prototype("MoveWall");
  }
  ~TrackWorld() override {
    world_.reset();
    ResetTableSingletons();
    Engine::Debug::SetEcho(true);
  }

  Engine::World& world() { return *world_; }
  Engine::GameObject& wallTemplate() { return *wall_; }
  void Steps(int frames) {
    for (int i = 0; i < frames; ++i) world_->Step(TrackFrame);
  }

  // Track row number `result` with that speed and mode.
  int AddTrack(float speed, bool restart) {
    auto row = std::make_shared<Table_Track>();
    row->INDEX = static_cast<int>(tables_->TrackList->size()) + 1;
    row->MOVE_SPEED = speed;
    row->IS_RESTART = restart;
    tables_->TrackList->push_back(row);
    return row->INDEX;
  }

  // A track object named `name` at `at`, its start point at its origin.
  template <class Track = TrackController_Obstacle>
  Track& MakeTrack(std::string name, Engine::Vector3 at = {0, 0, 0}, float yaw = 0) {
    Engine::GameObject& go = world_->CreateGameObject(std::move(name));
    go.transform().SetPosition(at);
    go.transform().SetEulerAngles({0, yaw, 0});
    Track& track = go.AddComponent<Track>();
    track.StartPoint = &world_->CreateGameObject("StartPoint", &go.transform()).transform();
    track.MoveTarget = &world_->CreateGameObject("Mover", &go.transform()).transform();
    track.Template_TrackPoint = point_;
    track.Template_TrackLine = line_;
    return track;
  }

  // Builds the way-points (local to the track), reads row `row` and starts the mover.
  static void Play(TrackController& track, int row, const std::vector<Engine::Vector3>& localWayPoints) {
    track.TrackIndex = row;
    track.BuildWayPoints(localWayPoints);
    track.OnTrackMovePlay();
  }

 private:
  Engine::GameObject& Prototype(std::string name) {
    Engine::GameObject& go = world_->CreateGameObject(std::move(name));
    go.SetActive(false);
    return go;
  }

  std::unique_ptr<Engine::World> world_ = std::make_unique<Engine::World>();
  TableManager* tables_ = nullptr;
  Engine::GameObject* point_ = nullptr;
  Engine::GameObject* line_ = nullptr;
  Engine::GameObject* wall_ = nullptr;
};

}  // namespace Baltrix::testing
