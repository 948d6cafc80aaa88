#pragma once
// Moves a track's mover along its way-points, to and fro or in a loop back to the start point.
// The stage builder sets TrackIndex, builds the way-points (BuildWayPoints) and calls
// OnTrackMovePlay() once; from then on the mover runs every frame until the stage goes.
#include "data/tables/GameTables.h"
#include "foundation/singleton/BaseBehaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Baltrix {

class TrackController : public BaseBehaviour {
  BALTRIX_COMPONENT_NS(Baltrix, TrackController)

 public:
  // Nearer than this to its way-point, the mover has arrived.
  static constexpr float ArrivalDistance = 0.001f;
  // The distance kept before the first measurement of a leg: farther than any way-point.
  static constexpr float FarDistance = 1000;
  // Each wall piece takes this much of the track.
  static constexpr float WallPieceLength = 2;

  std::int32_t TrackIndex = 0;
  Engine::Ref<Engine::Transform> StartPoint;
  Engine::Ref<Engine::Transform> MoveTarget;
  std::vector<Engine::Ref<Engine::Transform>> WayPoints;
  std::vector<Engine::Vector3> WayPointList;
  bool MoveSwitch = false;
  std::shared_ptr<Table_Track> TrackData;
  std::int32_t WayPointIndex = 1;
  Engine::Vector3 Direction{0, 0, 0};
  bool IsIncrease = true;
  float TargetDistance = FarDistance;
  float CalculateDistance = 0;
  Engine::Ref<Engine::GameObject> Template_TrackLine;
  Engine::Ref<Engine::GameObject> Template_TrackPoint;

  // Reads the track record and starts the mover from the start point. Throws std::out_of_range
  // when TrackIndex names no track row; with fewer than two way-points the mover stays put.
  void OnTrackMovePlay();

  // WayPoints from the way-points in this object's own space (element 0 stands for the start
  // point): one marker per further way-point and one line segment leading to it. Throws
  // std::logic_error when the template lacks its start point or marker and segment templates.
  void BuildWayPoints(std::span<const Engine::Vector3> localWayPoints);

  void Update() override;

  void Fields(Engine::FieldVisitor& v) override;
  void Methods(Engine::MethodVisitor& m) override;

 private:
  // Wall chains hang ahead of the mover: the second way-point comes back by their length.
  void PullBackForWallChain();
  // The way-point reached: next leg by the track's mode; a loop's end moves `at` to the start.
  void TurnAtWayPoint(Engine::Vector3& at);
  Engine::Vector3 Leg(int from, int to) const { return WayPointList[to] - WayPointList[from]; }
};

}  // namespace Baltrix
