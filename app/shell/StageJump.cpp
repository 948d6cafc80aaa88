/*
 * Starts a chosen stage from a component's start step, then leaves nothing behind: the object is
 * marked for destruction first, the request is checked against the stage table, and the choice is
 * stored on the GameManager before the game is told to start.
 */
#include "app/shell/StageJump.h"

#include "data/tables/TableManager.h"
#include "flow/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "ui/UIManager.h"

#include <string>

namespace Baltrix::App {

void StageJump::Start() {
  // Comes first so that the early returns below also remove the object.
  world().Destroy(&gameObject());
  GameManager* game = GameManager::Instance();
  TableManager* tables = TableManager::Instance();
  if (!game || !tables || !tables->StageList) {
    Engine::Debug::LogError("--stage: the scene has no game to start");
    return;
  }
  const auto& stages = *tables->StageList;
  if (stage < 0 || stage >= static_cast<std::int32_t>(stages.size())) {
    Engine::Debug::LogError("--stage " + std::to_string(stage) + ": there are stages 0 to " +
                            std::to_string(stages.size() - 1) + " only");
    return;
  }
  game->SelectedStage = stage;
  game->CurrentStageData = stages[stage];
  game->SelectedThema = stages[stage]->THEMA;
  if (UIManager* ui = UIManager::Instance()) ui->OnInGameUI_Setting();
  game->OnGameStartSetting();
}

}  // namespace Baltrix::App
