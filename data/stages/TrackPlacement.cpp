/*
 * Fills the placement part of a track record, either from loose values or from a live object. The
 * second form reads the object's transform once, so moving the object later leaves the record
 * unchanged.
 */
#include "data/stages/TrackPlacement.h"

#include "platform/core/GameObject.h"

namespace Baltrix {

void TrackPlacement::SetPlacement(std::string name, Engine::Vector3 pos, Engine::Vector3 angle,
                                  std::vector<Engine::Vector3> wayPoints) {
  Name = std::move(name);
  Position = pos;
  EulerAngles = angle;
  LocalPos_WayPoints = std::move(wayPoints);
}

void TrackPlacement::SetPlacement(const Engine::GameObject& piece, std::vector<Engine::Vector3> wayPoints) {
  SetPlacement(piece.name, piece.transform().position(), piece.transform().eulerAngles(), std::move(wayPoints));
}

}  // namespace Baltrix
