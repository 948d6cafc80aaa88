#pragma once
// One obstacle of a stage layout, taken from the obstacle pool by template name. Index is handed
// to the obstacle; for turrets it is the turret record's position in its table plus one.
#include "platform/core/Fields.h"
#include "platform/core/Math.h"

#include <cstdint>
#include <string>

namespace Engine {
class GameObject;
}

namespace Baltrix {

struct ObstacleData {
  std::int32_t Index = 0;
  std::string Name;
  Engine::Vector3 Position{0, 0, 0};
  Engine::Vector3 EulerAngles{0, 0, 0};

  // The piece's name, world position and world Euler angles.
  void OnSetData(std::int32_t index, const Engine::GameObject& piece);
  void OnSetData(std::int32_t index, std::string name, Engine::Vector3 pos, Engine::Vector3 angle);

  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, Index);
    BALTRIX_FIELD(v, Name);
    BALTRIX_FIELD(v, Position);
    BALTRIX_FIELD(v, EulerAngles);
  }
  bool operator==(const ObstacleData&) const = default;
};

}  // namespace Baltrix
