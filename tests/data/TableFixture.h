#pragma once
// A world with a TableManager built from rows given in the test; the class-wide singleton slots
// are reset around each test.
#include "data/tables/TableManager.h"
#include "data/tables/TableSingletons.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Baltrix::testing {

inline Table_StageJson Stage(int index, ThemaColor thema, int charter, int stage) {
  Table_StageJson s;
  s.INDEX = index;
  s.THEMA = static_cast<int>(thema);
  s.CHARTER = charter;
  s.STAGE = stage;
  return s;
}

// The rows in play order, each DATA_INDEX its own position.
inline std::vector<Table_StageJson> Numbered(std::vector<Table_StageJson> stages) {
  for (std::size_t i = 0; i < stages.size(); ++i) stages[i].DATA_INDEX = static_cast<int>(i);
  return stages;
}

inline Table_BallJson Ball(int index, int templateIndex, const char* name) {
  Table_BallJson b;
  b.INDEX = index;
  b.TEMPLATE_INDEX = templateIndex;
  b.NAME = name;
  return b;
}

class TableFixture : public ::testing::Test {
 protected:
  TableFixture() { ResetTableSingletons(); }
  ~TableFixture() override {
    world_.reset();
    ResetTableSingletons();
  }

  // The manager with one configuration row, set up by `fill` before its creation step runs.
  TableManager& Make(const std::function<void(TableManager&)>& fill = {}) {
    Engine::GameObject& go = world_->CreateGameObject("TableManager");
    go.SetActive(false);
    TableManager& tm = go.AddComponent<TableManager>();
    Table_ConfigJson config;
    config.INDEX = 1;
    tm.ConfigAsset.datas = {config};
    if (fill) fill(tm);
    go.SetActive(true);
    return tm;
  }

  Engine::World& world() { return *world_; }

 private:
  std::unique_ptr<Engine::World> world_ = std::make_unique<Engine::World>();
};

}  // namespace Baltrix::testing
