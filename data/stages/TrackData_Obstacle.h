#pragma once
// A moving track that carries an obstacle: TrackIndex is the track record's position in its table
// plus one, ObstacleIndex the Index handed to the carried obstacle.
#include "data/stages/TrackPlacement.h"

#include <cstdint>

namespace Baltrix {

struct TrackData_Obstacle : TrackPlacement {
  std::int32_t TrackIndex = 0;
  std::int32_t ObstacleIndex = 0;

  void OnSetData(std::int32_t trackIndex, std::int32_t obstacleIndex, const Engine::GameObject& piece,
                 std::vector<Engine::Vector3> wayPoints) {
    TrackIndex = trackIndex;
    ObstacleIndex = obstacleIndex;
    SetPlacement(piece, std::move(wayPoints));
  }
  void OnSetData(std::int32_t trackIndex, std::int32_t obstacleIndex, std::string name, Engine::Vector3 pos,
                 Engine::Vector3 angle, std::vector<Engine::Vector3> wayPoints) {
    TrackIndex = trackIndex;
    ObstacleIndex = obstacleIndex;
    SetPlacement(std::move(name), pos, angle, std::move(wayPoints));
  }

  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, TrackIndex);
    BALTRIX_FIELD(v, ObstacleIndex);
    PlacementFields(v);
  }
  bool operator==(const TrackData_Obstacle&) const = default;
};

}  // namespace Baltrix
