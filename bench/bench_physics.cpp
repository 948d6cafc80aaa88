// Physics on a busy stage: 300 static boxes (a third of them turned) and 31 moving spheres (the
// ball and 30 bullets). Measures a sphere cast, a ray cast, and one frame of overlap detection and
// report delivery, against Bullet's stock full discrete pass over the same world, whose pairs the
// step must match.
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsScene.h"
#include "platform/physics/SphereCollider.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// The scene is stepped directly here, so this same step length serves both the precomputed motion
// and the world's deltaTime.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFrames = 600;  // of precomputed motion, played in a loop

// Sits on every mover, so that a step has listeners to call and its time includes delivering the
// reports, not only finding the pairs.
class ReportCounter : public Component {
  BALTRIX_COMPONENT(ReportCounter)
 public:
  long reports = 0;
  void OnTriggerEnter(Collider&) override { ++reports; }
  void OnTriggerExit(Collider&) override { ++reports; }
};

// The one world all four benchmarks share. The scene is a reference into it, so world must stay
// declared first. The frame cursor is shared too: each overlap benchmark goes on from where the
// one before it stopped.
struct Stage {
  World world;
  PhysicsScene& scene = world.Service<PhysicsScene>();
  std::vector<Transform*> movers;
  std::vector<std::vector<Vector3>> track;         // [frame][mover]
  std::vector<std::pair<Vector3, Vector3>> casts;  // origin, direction
  int frame = 0;

  Stage() {
    // A fixed seed, so repeated runs of the same build meet the same motion and the same casts.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> unit(0, 1);
    for (int i = 0; i < 300; ++i) {
      auto& go = world.CreateGameObject("box");
      // The casts pass the mask 1 << 6, which selects this layer.
      go.layer = 6;
      // Twenty columns and fifteen rows, 2 apart: box 299 stands at x = 19 * 2 = 38, z = 14 * 2 =
      // 28. Those two numbers bound the movers and the cast origins below, so change them
      // together.
      go.transform().SetPosition({(i % 20) * 2.0f, 0, (i / 20) * 2.0f});
      if (i % 3 == 0) go.transform().SetEulerAngles({0, 30, 0});
      go.AddComponent<BoxCollider>().isTrigger = true;
    }
    std::vector<Vector3> pos, vel;
    for (int i = 0; i < 31; ++i) {
      auto& go = world.CreateGameObject(i == 0 ? "ball" : "bullet");
      const float speed = i == 0 ? 20.0f : 8.0f, a = unit(rng) * 6.2831853f;
      pos.push_back({unit(rng) * 38, 0, unit(rng) * 28});
      vel.push_back(Vector3(std::cos(a), 0, std::sin(a)) * speed);
      go.transform().SetPosition(pos.back());
      auto& s = go.AddComponent<SphereCollider>();
      s.radius = i == 0 ? 0.65f : 0.2f;
      s.isTrigger = true;
      go.AddComponent<ReportCounter>();
      movers.push_back(&go.transform());
    }
    // The motion is worked out ahead, so the timed loops only copy positions.
    for (int f = 0; f < kFrames; ++f) {
      for (std::size_t i = 0; i < pos.size(); ++i) {
        pos[i] += vel[i] * kFrame;
        // The position is not clamped: a mover may stand one step outside (20 / 60 = 0.33 for the
        // ball) and the turned velocity brings it back on the next step.
        if (pos[i].x < 0 || pos[i].x > 38) vel[i].x = -vel[i].x;
        if (pos[i].z < 0 || pos[i].z > 28) vel[i].z = -vel[i].z;
      }
      track.push_back(pos);
    }
    for (int i = 0; i < 256; ++i) {
      const float a = unit(rng) * 6.2831853f;
      casts.push_back({{unit(rng) * 38, 0, unit(rng) * 28}, {std::cos(a), 0, std::sin(a)}});
    }
    world.time.deltaTime = kFrame;
    // One step before any timing, so that building the scene's first state is not charged to a
    // benchmark.
    scene.Step();
  }

  void Advance() {
    const auto& p = track[frame];
    for (std::size_t i = 0; i < movers.size(); ++i) movers[i]->SetPosition(p[i]);
    // After frame 599 comes frame 0 again, where the movers jump from the end of their paths back
    // to the start.
    frame = (frame + 1) % kFrames;
  }

  // Frames where the step's pairs differ from Bullet's stock pass (sweeping off, as Bullet has none).
  int Mismatches(int frames) {
    // Saved and put back at the end, so the benchmarks that follow run with the scene's own
    // sweeping.
    const float limit = scene.sweptSpeedLimit;
    scene.sweptSpeedLimit = 0;
    int bad = 0;
    for (int f = 0; f < frames; ++f) {
      Advance();
      scene.Step();
      // Both sides must see the same positions, so the step comes after Advance and nothing moves
      // in between. A frame counts once, however many of its pairs differ.
      bad += scene.OverlappingPairs() != scene.StockOverlappingPairs();
    }
    scene.sweptSpeedLimit = limit;
    return bad;
  }
};

void BM_SphereCast(benchmark::State& state, Stage& s) {
  RaycastHit hit;
  std::size_t i = 0;
  for (auto _ : state) {
    // Cycles through the 256 prepared casts, so the mean covers many origins and directions and no
    // random numbers are drawn in the timed loop.
    const auto& [o, d] = s.casts[i++ % s.casts.size()];
    benchmark::DoNotOptimize(Physics::SphereCast(o, 0.65f, d, hit, Physics::Infinity, 1 << 6));
  }
}

void BM_Raycast(benchmark::State& state, Stage& s) {
  RaycastHit hit;
  std::size_t i = 0;
  for (auto _ : state) {
    const auto& [o, d] = s.casts[i++ % s.casts.size()];
    benchmark::DoNotOptimize(Physics::Raycast(o, d, hit, Physics::Infinity, 1 << 6));
  }
}

void BM_OverlapFrame(benchmark::State& state, Stage& s) {
  for (auto _ : state) {
    s.Advance();
    s.scene.Step();
  }
}

void BM_OverlapFrameBulletStock(benchmark::State& state, Stage& s) {
  for (auto _ : state) {
    s.Advance();
    benchmark::DoNotOptimize(s.scene.StockOverlappingPairs());
  }
}

// Keeps each benchmark's time per iteration for the ratio printed at the end.
class Recorder : public benchmark::ConsoleReporter {
 public:
  std::map<std::string, double> ns;
  void ReportRuns(const std::vector<Run>& runs) override {
    // Times are in each benchmark's own unit, nanoseconds by default; the ratio in main holds only
    // while both overlap benchmarks keep the same unit.
    for (const Run& r : runs) ns[r.benchmark_name()] = r.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Has to outlive RunSpecifiedBenchmarks, since the registered benchmarks hold only a reference
  // to it.
  auto stage = std::make_unique<Stage>();
  // Runs before any timing. Its 600 advances are one full loop, so the frame cursor is back at 0
  // when the benchmarks start.
  const int bad = stage->Mismatches(kFrames);
  benchmark::RegisterBenchmark("BM_SphereCast", BM_SphereCast, std::ref(*stage));
  benchmark::RegisterBenchmark("BM_Raycast", BM_Raycast, std::ref(*stage));
  benchmark::RegisterBenchmark("BM_OverlapFrame", BM_OverlapFrame, std::ref(*stage));
  benchmark::RegisterBenchmark("BM_OverlapFrameBulletStock", BM_OverlapFrameBulletStock, std::ref(*stage));
  std::printf("overlap pairs differing from Bullet's stock pass: %d of %d frames\n", bad, kFrames);
  Recorder recorder;
  benchmark::RunSpecifiedBenchmarks(&recorder);
  const double ours = recorder.ns["BM_OverlapFrame"], stock = recorder.ns["BM_OverlapFrameBulletStock"];
  // A benchmark left out by a filter reads as 0 from the map, and this test then avoids dividing
  // by it.
  if (ours > 0) std::printf("overlap frame: %.2fx faster than Bullet's stock path (target 4x)\n", stock / ours);
  benchmark::Shutdown();
  // Only differing pairs fail the run; missing the speed target does not.
  return bad == 0 ? 0 : 1;
}
