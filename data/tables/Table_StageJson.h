#pragma once
// A row of the stage table as authored, in play order; DATA_INDEX is the row's own position and
// selects the stage layout. STAGE 1 opens a chapter.
#include "platform/core/Fields.h"

#include <cstdint>
#include <string>

namespace Baltrix {

struct Table_StageJson {
  std::int32_t INDEX = 0;
  std::int32_t DATA_INDEX = 0;
  std::string NAME;
  std::int32_t THEMA = 0;
  std::int32_t CHARTER = 0;
  std::int32_t STAGE = 0;
  std::int32_t ACTION_POINT = 0;
  std::int32_t REWARD = 0;
  std::int32_t REVIVAL_COUNT = 0;

  void Fields(Engine::FieldVisitor& v) {
    Engine::Field(v, "INDEX", INDEX);
    Engine::Field(v, "DATA_INDEX", DATA_INDEX);
    Engine::Field(v, "NAME", NAME);
    Engine::Field(v, "THEMA", THEMA);
    Engine::Field(v, "CHARTER", CHARTER);
    Engine::Field(v, "STAGE", STAGE);
    Engine::Field(v, "ACTION_POINT", ACTION_POINT);
    Engine::Field(v, "REWARD", REWARD);
    Engine::Field(v, "REVIVAL_COUNT", REVIVAL_COUNT);
  }
};

}  // namespace Baltrix
