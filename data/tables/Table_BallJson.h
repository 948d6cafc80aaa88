#pragma once
// A row of the ball table as authored: the shop's balls, their abilities and prices. PRICE above 0
// is gold, 0 owned from the start, below 0 unlocked by -PRICE rewarded advertisements.
#include "platform/core/Fields.h"

#include <cstdint>
#include <string>

namespace Baltrix {

struct Table_BallJson {
  std::int32_t INDEX = 0;
  std::int32_t TEMPLATE_INDEX = 0;
  std::string NAME;
  std::string CONTENTS;
  std::int32_t BALLTYPE = 0;
  float VALUE = 0;
  std::string RESOURCES;
  std::int32_t PRICE = 0;

  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, INDEX);
    BALTRIX_FIELD(v, TEMPLATE_INDEX);
    BALTRIX_FIELD(v, NAME);
    BALTRIX_FIELD(v, CONTENTS);
    BALTRIX_FIELD(v, BALLTYPE);
    BALTRIX_FIELD(v, VALUE);
    BALTRIX_FIELD(v, RESOURCES);
    BALTRIX_FIELD(v, PRICE);
  }
};

}  // namespace Baltrix
