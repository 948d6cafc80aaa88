#pragma once
// A moving track that carries WallCount wall pieces. A track named "Track_Wall" is an ordinary
// moving wall in the chapter's colour; any other name carries the lethal wall.
#include "data/stages/TrackPlacement.h"

#include <cstdint>

namespace Baltrix {

struct TrackData_Wall : TrackPlacement {
  std::int32_t TrackIndex = 0;
  std::int32_t WallCount = 0;

  void OnSetData(std::int32_t index, std::int32_t count, const Engine::GameObject& piece,
                 std::vector<Engine::Vector3> wayPoints) {
    TrackIndex = index;
    WallCount = count;
    SetPlacement(piece, std::move(wayPoints));
  }
  void OnSetData(std::int32_t index, std::int32_t count, std::string name, Engine::Vector3 pos, Engine::Vector3 angle,
                 std::vector<Engine::Vector3> wayPoints) {
    TrackIndex = index;
    WallCount = count;
    SetPlacement(std::move(name), pos, angle, std::move(wayPoints));
  }

  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, TrackIndex);
    BALTRIX_FIELD(v, WallCount);
    PlacementFields(v);
  }
  bool operator==(const TrackData_Wall&) const = default;
};

}  // namespace Baltrix
