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
    BALTRIX_FIELD(v, INDEX);
    BALTRIX_FIELD(v, DATA_INDEX);
    BALTRIX_FIELD(v, NAME);
    BALTRIX_FIELD(v, THEMA);
    BALTRIX_FIELD(v, CHARTER);
    BALTRIX_FIELD(v, STAGE);
    BALTRIX_FIELD(v, ACTION_POINT);
    BALTRIX_FIELD(v, REWARD);
    BALTRIX_FIELD(v, REVIVAL_COUNT);
  }
};

}  // namespace Baltrix
