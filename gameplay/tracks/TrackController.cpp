#include "gameplay/tracks/TrackController.h"

#include "gameplay/obstacles/TableRow.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"
#include "platform/core/Methods.h"
#include "platform/core/World.h"
#include "platform/scene/Instantiate.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Baltrix {

BALTRIX_REGISTER_COMPONENT(TrackController)

void TrackController::OnTrackMovePlay() {
  TrackData = RowByNumber(*Tables().TrackList, TrackIndex, "track");
  WayPointIndex = 1;
  if (WayPoints.size() < 2) return;

  WayPointList.clear();
  for (std::size_t k = 0; k < WayPoints.size(); ++k) {
    if (!WayPoints[k])
      throw std::logic_error("track '" + gameObject().name + "': way-point " + std::to_string(k) + " is gone");
    WayPointList.push_back(WayPoints[k]->position());
  }
  Direction = Leg(0, 1);
  if (gameObject().name.find("Wall") != std::string::npos) PullBackForWallChain();
  Direction = Engine::Normalized(Direction);

  if (MoveTarget)
    MoveTarget->SetPosition(StartPoint ? StartPoint->position() : WayPointList[0]);
  else
    Engine::Debug::LogError("track '" + gameObject().name + "' has no mover: nothing moves along it");
  // A restarted track measures its first leg afresh.
  TargetDistance = FarDistance;
  IsIncrease = true;
  MoveSwitch = true;
}

void TrackController::PullBackForWallChain() {
  if (!MoveTarget) return;
  // Pieces already destroyed (an earlier chain, until the end of the frame) are no longer part
  // of the chain.
  const auto& pieces = MoveTarget->children();
  const auto live = std::count_if(pieces.begin(), pieces.end(),
                                  [](const Engine::Transform* t) { return !t->gameObject().destroyed(); });
  const float length = Engine::Magnitude(Leg(0, 1));
  if (length <= 0) return;  // both ends already coincide
  const float t = std::clamp(WallPieceLength * static_cast<float>(live) / length, 0.0f, 1.0f);
  WayPointList[1] += (WayPointList[0] - WayPointList[1]) * t;
}

void TrackController::Update() {
  if (!MoveSwitch || !MoveTarget || !TrackData) return;
  // Fields set from outside (the console) must not send the mover to a way-point it lacks.
  if (WayPointIndex < 0 || static_cast<std::size_t>(WayPointIndex) >= WayPointList.size()) return;
  const float step = TrackData->MOVE_SPEED * world().time.deltaTime;
  const Engine::Vector3 target = WayPointList[WayPointIndex];
  // One write to the mover a frame: each one re-places its whole chain.
  Engine::Vector3 at = MoveTarget->position();

  const float d = Engine::Distance(at + Direction * step, target);
  CalculateDistance = d;
  TargetDistance = TargetDistance < d ? 0 : d;
  // The second test catches a step long enough to carry the mover past its way-point, which
  // the growing distance only shows a frame later, with the mover already beyond it.
  if (TargetDistance <= ArrivalDistance || Engine::Distance(at, target) <= step) {
    TargetDistance = FarDistance;
    at = target;
    TurnAtWayPoint(at);
  }
  MoveTarget->SetPosition(at + Direction * step);
}

void TrackController::TurnAtWayPoint(Engine::Vector3& at) {
  const int count = static_cast<int>(WayPointList.size());
  if (TrackData->IS_RESTART) {
    if (++WayPointIndex >= count) {
      WayPointIndex = 1;
      at = StartPoint ? StartPoint->position() : WayPointList[0];
    }
    Direction = Leg(WayPointIndex - 1, WayPointIndex);
  } else if (IsIncrease) {
    if (++WayPointIndex < count) {
      Direction = Leg(WayPointIndex - 1, WayPointIndex);
    } else {
      IsIncrease = false;
      WayPointIndex = count - 2;
      Direction = Leg(WayPointIndex + 1, WayPointIndex);
    }
  } else {
    if (--WayPointIndex >= 0) {
      Direction = Leg(WayPointIndex + 1, WayPointIndex);
    } else {
      IsIncrease = true;
      WayPointIndex = 1;
      Direction = Leg(0, 1);
    }
  }
  Direction = Engine::Normalized(Direction);
}

void TrackController::BuildWayPoints(std::span<const Engine::Vector3> localWayPoints) {
  if (!StartPoint || !Template_TrackPoint || !Template_TrackLine)
    throw std::logic_error("track '" + gameObject().name +
                           "' needs its StartPoint, Template_TrackPoint and Template_TrackLine");
  WayPoints = {StartPoint};
  for (std::size_t k = 1; k < localWayPoints.size(); ++k) {
    Engine::GameObject& marker = Engine::Instantiate(*Template_TrackPoint, &transform());
    marker.transform().SetLocalPosition(localWayPoints[k]);
    WayPoints.emplace_back(&marker.transform());

    // The segment's model spans two units along its z axis, so half the distance as z scale
    // makes it reach the next way-point.
    Engine::GameObject& line = Engine::Instantiate(*Template_TrackLine, &transform());
    line.transform().SetLocalPosition(localWayPoints[k - 1]);
    const Engine::Vector3 along = WayPoints[k]->position() - WayPoints[k - 1]->position();
    line.transform().SetRotation(Engine::LookRotation(Engine::Normalized(along)));
    line.transform().SetLocalScale({1, 1, 0.5f * Engine::Distance(localWayPoints[k - 1], localWayPoints[k])});
    line.name = Template_TrackLine->name;
  }
}

void TrackController::Fields(Engine::FieldVisitor& v) {
  BALTRIX_FIELD(v, TrackIndex);
  BALTRIX_FIELD(v, StartPoint);
  BALTRIX_FIELD(v, MoveTarget);
  BALTRIX_FIELD(v, WayPoints);
  BALTRIX_FIELD(v, WayPointList);
  BALTRIX_FIELD(v, MoveSwitch);
  BALTRIX_FIELD(v, TrackData);
  BALTRIX_FIELD(v, WayPointIndex);
  BALTRIX_FIELD(v, Direction);
  BALTRIX_FIELD(v, IsIncrease);
  BALTRIX_FIELD(v, TargetDistance);
  BALTRIX_FIELD(v, CalculateDistance);
  BALTRIX_FIELD(v, Template_TrackLine);
  BALTRIX_FIELD(v, Template_TrackPoint);
}

void TrackController::Methods(Engine::MethodVisitor& m) {
  Engine::Method(m, "OnTrackMovePlay", &TrackController::OnTrackMovePlay);
}

}  // namespace Baltrix
