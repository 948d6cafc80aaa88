// One frame of play on the shipped stage with the most turrets, every turret firing and its
// bullets in flight (the steady state after a few seconds), headless. With an argument, that many
// targeting turrets are added around the stage to show how the frame grows.
#include <benchmark/benchmark.h>

#include <string>

#include "HeadlessGame.h"
#include "gameplay/obstacles/ObstacleController.h"
#include "platform/scene/TemplateLibrary.h"

namespace {

using namespace Baltrix;

constexpr float Frame = 1.0f / 60.0f;

bool IsTurret(const std::string& name) {
  return name.find("Bullet") != std::string::npos || name.find("Laser") != std::string::npos;
}

std::size_t TurretCount(const StageData& layout) {
  std::size_t n = 0;
  for (const auto& o : layout.ObstacleDeployList) n += IsTurret(o.Name);
  for (const auto& o : layout.TrackObstacle_DeployList) n += IsTurret(o.Name);
  return n;
}

// The obstacle template a layout entry stands for ("Track_Bullet" rides a track with a
// "Turret_Bullet"; tracks themselves are left out, their obstacles stand at the track's start).
std::string ObstacleTemplate(const std::string& name) {
  if (name == "Track_Bullet") return "Turret_Bullet";
  if (name == "Track_Laser") return "Turret_Laser";
  if (name == "Track_Saw") return "Saw";
  return name;
}

void Place(const Engine::TemplateLibrary& library, const std::string& name, std::int32_t index, Engine::Vector3 at,
           Engine::Vector3 angles) {
  ObstacleController* o = PoolManager::Instance()->GetPooledObstacle(library.Find(ObstacleTemplate(name)), at);
  if (!o) return;
  o->transform().SetEulerAngles(angles);
  o->Index = index;
  o->OnPlayAndInit();
}

void BM_BusyStageFrame(benchmark::State& state) {
  bench::HeadlessGame game;
  Engine::World& world = *game.world;
  TableManager& tables = *TableManager::Instance();
  const auto& library = world.Service<Engine::TemplateLibrary>();
  if (!tables.Template_EnemyBullet) tables.Template_EnemyBullet = library.Find("EnemyBullet");
  const auto& layouts = tables.Maps().StageDeployList;
  std::size_t busiest = 0;
  for (std::size_t i = 0; i < layouts.size(); ++i)
    if (TurretCount(layouts[i]) > TurretCount(layouts[busiest])) busiest = i;
  GameManager& manager = *GameManager::Instance();
  manager.SelectedStage = static_cast<std::int32_t>(busiest);
  manager.OnGameStartSetting();
  const StageData& layout = layouts[busiest];
  for (const auto& o : layout.ObstacleDeployList) Place(library, o.Name, o.Index, o.Position, o.EulerAngles);
  for (const auto& o : layout.TrackObstacle_DeployList)
    Place(library, o.Name, o.ObstacleIndex, o.Position, o.EulerAngles);
  const auto extra = static_cast<int>(state.range(0));
  for (int i = 0; i < extra; ++i) {
    const float x = -4.0f + 8.0f * static_cast<float>(i % 4) / 3.0f;
    const float z = -2.0f + 2.0f * static_cast<float>(i / 4);
    Place(library, "Turret_Bullet", 1 + i % static_cast<int>(tables.Timer_TurretList->size()), {x, 0, z}, {0, 0, 0});
  }
  manager.IsPlaying = false;  // the ball takes no hits, so the round goes on for ever
  for (int i = 0; i < 300; ++i) world.Step(Frame);

  for (auto _ : state) world.Step(Frame);
  state.counters["stage"] = static_cast<double>(busiest);
  state.counters["turrets"] = static_cast<double>(TurretCount(layout) + extra);
  std::size_t bullets = 0;
  for (const auto& b : PoolManager::Instance()->UsedProjectileList) bullets += b && b->gameObject().activeSelf();
  state.counters["bullets"] = static_cast<double>(bullets);
}
BENCHMARK(BM_BusyStageFrame)->Arg(0)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
