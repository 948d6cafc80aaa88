#pragma once
// One static piece of a stage layout (floor tile, wall, decoration, start, destination...), named
// after its template. OnSetData from a placed piece turns the editor's copy names ("Pause_Eventer
// (3)") back into template names.
#include "platform/core/Fields.h"
#include "platform/core/Math.h"

#include <string>
#include <string_view>

namespace Engine {
class GameObject;
}

namespace Baltrix {

struct ObjectData {
  std::string Name;
  Engine::Vector3 Position{0, 0, 0};
  Engine::Vector3 EulerAngles{0, 0, 0};
  Engine::Vector3 Scale{1, 1, 1};

  // Name by the template rule, world position, world Euler angles and local scale.
  void OnSetData(const Engine::GameObject& piece);
  void OnSetData(std::string name, Engine::Vector3 pos, Engine::Vector3 angle, Engine::Vector3 scale);

  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, Name);
    BALTRIX_FIELD(v, Position);
    BALTRIX_FIELD(v, EulerAngles);
    BALTRIX_FIELD(v, Scale);
  }
  bool operator==(const ObjectData&) const = default;

 private:
  void SetNameFromPiece(std::string_view pieceName);
};

}  // namespace Baltrix
