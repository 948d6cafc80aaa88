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
    Engine::Field(v, "INDEX", INDEX);
    Engine::Field(v, "TEMPLATE_INDEX", TEMPLATE_INDEX);
    Engine::Field(v, "NAME", NAME);
    Engine::Field(v, "CONTENTS", CONTENTS);
    Engine::Field(v, "BALLTYPE", BALLTYPE);
    Engine::Field(v, "VALUE", VALUE);
    Engine::Field(v, "RESOURCES", RESOURCES);
    Engine::Field(v, "PRICE", PRICE);
  }
};

}  // namespace Baltrix
