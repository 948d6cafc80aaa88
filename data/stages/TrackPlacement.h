#pragma once
// Where a moving track stands and the way-points it runs through, shared by the two kinds of track
// records. Way-points are in the track object's own space; the first is the template's start point.
#include "platform/core/Fields.h"
#include "platform/core/Math.h"

#include <string>
#include <vector>

namespace Engine {
class GameObject;
}

namespace Baltrix {

struct TrackPlacement {
  std::string Name;
  Engine::Vector3 Position{0, 0, 0};
  Engine::Vector3 EulerAngles{0, 0, 0};
  std::vector<Engine::Vector3> LocalPos_WayPoints;

  bool operator==(const TrackPlacement&) const = default;

 protected:
  void SetPlacement(std::string name, Engine::Vector3 pos, Engine::Vector3 angle,
                    std::vector<Engine::Vector3> wayPoints);
  // The piece's name, world position and world Euler angles.
  void SetPlacement(const Engine::GameObject& piece, std::vector<Engine::Vector3> wayPoints);
  void PlacementFields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, Name);
    BALTRIX_FIELD(v, Position);
    BALTRIX_FIELD(v, EulerAngles);
    BALTRIX_FIELD(v, LocalPos_WayPoints);
  }
};

}  // namespace Baltrix
