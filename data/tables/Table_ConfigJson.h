/*
 * Holds one row of game-wide settings as plain numbers and offers each of them to a field visitor.
 */
#pragma once
// A row of the configuration table as authored; the game reads only the first row.
#include "platform/core/Fields.h"

#include <cstdint>

namespace Baltrix {

struct Table_ConfigJson {
  // TableElement returns this as the row's key, so the member has to keep its name.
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

  // Copying a row assigns the whole struct, so a new member is copied without further code, but a
  // visitor sees it only once it is listed here.
  void Fields(Engine::FieldVisitor& v) {
    BALTRIX_FIELD(v, INDEX);
    BALTRIX_FIELD(v, BALL_DEFAULT_INDEX);
    BALTRIX_FIELD(v, DEFAULT_USE_GOLD);
    BALTRIX_FIELD(v, ACTION_POINT_MAX);
    BALTRIX_FIELD(v, ACTION_POINT_CHARGE_TIME);
    BALTRIX_FIELD(v, BALL_SPEED);
    BALTRIX_FIELD(v, BALL_ADD_SPEED);
    BALTRIX_FIELD(v, AGAIN_FIRST_PRICE);
    BALTRIX_FIELD(v, AGAIN_PRICE_INCREASE_RATE);
    BALTRIX_FIELD(v, REWARD_AD_GOLD);
    BALTRIX_FIELD(v, REWARD_AD_COUNT);
    BALTRIX_FIELD(v, GOLD_ITEM_VALUE);
    BALTRIX_FIELD(v, TRACK_MOVE_SPEED);
  }
};

}  // namespace Baltrix
