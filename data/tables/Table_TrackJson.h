#pragma once
// A row of the moving-track table as authored. IS_RESTART: jump back to the start at the end
// instead of running to and fro.
#include "platform/core/Fields.h"

#include <cstdint>
#include <string>

namespace Baltrix {

struct Table_TrackJson {
  std::int32_t INDEX = 0;
  std::string NAME;
  float MOVE_SPEED = 0;
  bool IS_RESTART = false;

  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, INDEX);
    BALTRIX_FIELD(v, NAME);
    BALTRIX_FIELD(v, MOVE_SPEED);
    BALTRIX_FIELD(v, IS_RESTART);
  }
};

}  // namespace Baltrix
