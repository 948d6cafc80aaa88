/*
 * Resets the shared instances of the game's singletons in one call, the table ones first through
 * ResetTableSingletons, so that tests can start without earlier managers; a further singleton
 * needs its own line.
 */
#include "flow/GameSingletons.h"

#include "data/tables/TableSingletons.h"
#include "flow/CameraManager.h"
#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/pool/PoolManager.h"
#include "services/ads/AdsManager.h"
#include "services/pacing/NorrikInterstitialAdsController.h"

namespace Baltrix {

void ResetGameSingletons() {
  ResetTableSingletons();
  GameManager::ResetForTests();
  SoundManager::ResetForTests();
  CameraManager::ResetForTests();
  PoolManager::ResetForTests();
  PlayerController::ResetForTests();
  NorrikLab::AdsManager::ResetForTests();
  NorrikInterstitialAdsController::ResetForTests();
}

}  // namespace Baltrix
