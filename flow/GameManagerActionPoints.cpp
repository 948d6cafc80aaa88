// GameManager: action points, recharged one per ACTION_POINT_CHARGE_TIME seconds of local time
// from the stored start of the running period, up to ACTION_POINT_MAX.
#include "data/tables/TableManager.h"
#include "flow/GameHooks.h"
#include "flow/GameManager.h"
#include "platform/core/Log.h"
#include "platform/os/Clock.h"
#include "platform/prefs/PrefsStore.h"

#include <chrono>
#include <cstdio>

namespace Baltrix {

namespace {

using Engine::Clock;
using std::chrono::microseconds;

// "CHARGING... MM : SS" from the minutes and whole seconds parts of the time still missing.
std::string CountdownText(microseconds missing) {
  const auto totalSeconds = std::chrono::duration_cast<std::chrono::seconds>(missing).count();
  const long long minutes = (totalSeconds / 60) % 60;
  const long long seconds = totalSeconds % 60;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld : %02lld", minutes < 0 ? -minutes : minutes, seconds < 0 ? -seconds : seconds);
  return GameManager::RemainsCharging + std::string(text);
}

}  // namespace

std::string GameManager::GetActionPointRemainsTime() {
  const Table_Config& config = TableManager::Instance()->Config_Property;
  if (Player_Action_Point >= config.ACTION_POINT_MAX) return RemainsFull;
  const Engine::SaveBatch recharge;  // every step a save, all of them one
  std::string error;
  auto start = Clock::ParseIso(AP_ChargingStartTime, &error);
  if (!start) {
    // A start that does not read back restarts the period now rather than stopping the recharge.
    Engine::Debug::LogWarning("GameManager: AP_ChargingStartTime \"" + AP_ChargingStartTime +
                              "\" is unreadable (" + error + "); the recharge restarts now");
    start = Clock::Now();
    AP_ChargingStartTime = Clock::ToIso(*start);
  }
  const microseconds period = std::chrono::seconds(config.ACTION_POINT_CHARGE_TIME);
  microseconds charging = Clock::Now() - *start;
  while (charging >= period) {
    charging -= period;
    Player_Action_Point += 1;
    GameHooks::RefreshActionPoints();
    *start += period;
    AP_ChargingStartTime = Clock::ToIso(*start);
    if (Player_Action_Point >= config.ACTION_POINT_MAX) {
      ChargingTime = std::chrono::duration<double>(charging).count();
      return RemainsFull;
    }
    SetPlayerData();
  }
  const microseconds missing = period - charging;
  ChargingTime = std::chrono::duration<double>(missing).count();
  return CountdownText(missing);
}

void GameManager::OnDecreaseActionPoint() {
  const Table_Config& config = TableManager::Instance()->Config_Property;
  const Engine::SaveBatch spend;
  if (Player_Action_Point == config.ACTION_POINT_MAX) {
    Player_Action_Point -= 1;
    AP_ChargingStartTime = Clock::ToIso(Clock::Now());
  } else {
    if (GetActionPointRemainsTime() == RemainsFull) AP_ChargingStartTime = Clock::ToIso(Clock::Now());
    Player_Action_Point -= 1;
  }
  SetPlayerData();
  GameHooks::RefreshActionPoints();
}

}  // namespace Baltrix
