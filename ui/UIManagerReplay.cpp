// WATCH: a stage's best clear, kept in the profile, played again in a replay run of its own.
#include "data/tables/TableManager.h"
#include "flow/GameManager.h"
#include "flow/replay/ReplayArchive.h"
#include "flow/replay/ReplayService.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "ui/UIManager.h"

namespace Baltrix {

namespace {
bool ShownNow(const Engine::Ref<Engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); }
}  // namespace

std::int32_t UIManager::WatchableStage() const {
  const GameManager* game = GameManager::Instance();
  const TableManager* tables = TableManager::Instance();
  if (!game || !tables || !tables->StageList) return -1;
  if (ShownNow(SResult_Panel) || ShownNow(CResult_Panel)) return BestReplay(game->SelectedStage) ? game->SelectedStage : -1;
  // On the title: the latest stage of the chapter shown that has a clear kept.
  if (!game->CurrentStageData) return -1;
  std::int32_t found = -1;
  for (const auto& row : *tables->StageList)
    if (row && row->CHARTER == game->CurrentStageData->CHARTER && BestReplay(row->DATA_INDEX)) found = row->DATA_INDEX;
  return found;
}

void UIManager::RefreshWatchButtons() {
  const bool watchable = WatchableStage() >= 0;
  for (const Obj* button : {&Title_WatchBtn, &SResult_WatchBtn, &CResult_WatchBtn})
    if (*button) (*button)->SetActive(watchable);
}

void UIManager::OnClickWatchReplay() {
  const std::int32_t stage = WatchableStage();
  const std::optional<Replay> replay = stage >= 0 ? BestReplay(stage) : std::nullopt;
  if (!replay) {
    Engine::Debug::LogWarning("UIManager: no replay to watch");
    return;
  }
  world().Service<ReplayService>().Watch(*replay);
}

}  // namespace Baltrix
