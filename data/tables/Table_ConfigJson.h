#pragma once
// A row of the configuration table as authored; the game reads only the first row.
#include "platform/core/Fields.h"

#include <cstdint>

namespace Baltrix {

struct Table_ConfigJson {
  std::int32_t INDEX = 0;
  std::int32_t BALL_DEFAULT_INDEX = 0;
  std::int32_t DEFAULT_USE_GOLD = 0;
  std::int32_t ACTION_POINT_MAX = 0;
  std::int32_t ACTION_POINT_CHARGE_TIME = 0;
  float BALL_SPEED = 0;
  float BALL_ADD_SPEED = 0;
  float AGAIN_FIRST_PRICE = 0;
  float AGAIN_PRICE_INCREASE_RATE = 0;
  std::int32_t REWARD_AD_GOLD = 0;
  std::int32_t REWARD_AD_COUNT = 0;
  std::int32_t GOLD_ITEM_VALUE = 0;
  float TRACK_MOVE_SPEED = 0;

  void Fields(Engine::FieldVisitor& v) {
    Engine::Field(v, "INDEX", INDEX);
    Engine::Field(v, "BALL_DEFAULT_INDEX", BALL_DEFAULT_INDEX);
    Engine::Field(v, "DEFAULT_USE_GOLD", DEFAULT_USE_GOLD);
    Engine::Field(v, "ACTION_POINT_MAX", ACTION_POINT_MAX);
    Engine::Field(v, "ACTION_POINT_CHARGE_TIME", ACTION_POINT_CHARGE_TIME);
    Engine::Field(v, "BALL_SPEED", BALL_SPEED);
    Engine::Field(v, "BALL_ADD_SPEED", BALL_ADD_SPEED);
    Engine::Field(v, "AGAIN_FIRST_PRICE", AGAIN_FIRST_PRICE);
    Engine::Field(v, "AGAIN_PRICE_INCREASE_RATE", AGAIN_PRICE_INCREASE_RATE);
    Engine::Field(v, "REWARD_AD_GOLD", REWARD_AD_GOLD);
    Engine::Field(v, "REWARD_AD_COUNT", REWARD_AD_COUNT);
    Engine::Field(v, "GOLD_ITEM_VALUE", GOLD_ITEM_VALUE);
    Engine::Field(v, "TRACK_MOVE_SPEED", TRACK_MOVE_SPEED);
  }
};

}  // namespace Baltrix
