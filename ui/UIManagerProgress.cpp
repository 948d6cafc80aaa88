// Where the player is: the stage label in play and on the results, the selected chapter's
// stages as dots on the title with what opens a locked chapter, each stage's best result, and
// the ending with the campaign's totals.
#include "data/tables/TableManager.h"
#include "flow/GameManager.h"
#include "flow/StageRecords.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"

#include <cstdio>

namespace Baltrix {

namespace {
const std::vector<std::shared_ptr<Table_Stage>>& Stages() { return *TableManager::Instance()->StageList; }

// "12:05", or "1:02:05" past an hour.
std::string PlayTimeText(std::int32_t seconds) {
  char text[32];
  const int h = seconds / 3600, m = seconds / 60 % 60, s = seconds % 60;
  if (h > 0)
    std::snprintf(text, sizeof text, "%d:%02d:%02d", h, m, s);
  else
    std::snprintf(text, sizeof text, "%d:%02d", m, s);
  return text;
}
}  // namespace

std::string UIManager::StageLabel(std::int32_t stage) const {
  const Table_Stage& s = *Stages().at(static_cast<std::size_t>(stage));
  return std::to_string(s.CHARTER) + "-" + std::to_string(s.STAGE);
}

void UIManager::RefreshChapterProgress() {
  const GameManager* game = GameManager::Instance();
  if (!game || !TableManager::Instance()) return;
  const auto& stages = Stages();
  const auto first = static_cast<std::size_t>(game->SelectedStage);
  const bool locked = game->PlayerStage < game->SelectedStage;
  // The chapter runs on from its first stage while the chapter number holds and the stage
  // numbers grow.
  std::size_t end = first + 1;
  while (end < stages.size() && stages[end]->CHARTER == stages[first]->CHARTER && stages[end]->STAGE > stages[end - 1]->STAGE)
    ++end;
  bool currentShown = false;
  for (std::size_t k = 0; k < Title_StageDots.size(); ++k) {
    Engine::Image* dot = Title_StageDots[k].get();
    if (!dot) continue;
    const std::size_t stage = first + k;
    dot->gameObject().SetActive(stage < end);
    if (stage >= end) continue;
    const bool cleared = !locked && StageRecords::Best(static_cast<std::int32_t>(stage)).has_value();
    const bool current = !locked && !cleared && !currentShown;
    currentShown = currentShown || current;
    dot->color = cleared ? DotClearedColor : current ? DotCurrentColor : DotLockedColor;
  }
  const bool sayWhatOpens = locked && first > 0;
  SetShown(Title_LockBadge, sayWhatOpens);
  if (Title_LockTxt) {
    Title_LockTxt->gameObject().SetActive(sayWhatOpens);
    if (sayWhatOpens)
      SetText(Title_LockTxt.get(), Engine::Tr("Clear chapter {0}", {std::to_string(stages[first - 1]->CHARTER)}));
    else
      SetText(Title_LockTxt.get(), "");
  }
}

bool UIManager::ShowBestResult(Engine::Text* label, const Engine::Ref<Engine::GameObject>& newBest) {
  const GameManager* game = GameManager::Instance();
  const bool isNew = StageRecords::Offer(game->SelectedStage, {game->AcquireGold, game->LaunchCount});
  const std::optional<StageBest> best = StageRecords::Best(game->SelectedStage);
  if (best)
    // Translators: the stage's best result: {0} the gold gathered, {1} the launches it took.
    SetText(label, Engine::Tr("BEST  {0} GOLD  ·  LAUNCHES {1}", {GetCommaText(best->gold), GetCommaText(best->launches)}));
  else
    SetText(label, "");
  SetShown(newBest, isNew);
  return isNew;
}

void UIManager::OnEndingUI_Setting() {
  const auto count = static_cast<std::int32_t>(Stages().size());
  // Translators: {0} the gold of the whole campaign, {1} of {2} stages cleared, {3} the time played.
  SetText(End_TotalsTxt.get(), Engine::Tr("GOLD EARNED  {0}\nSTAGES  {1} / {2}\nTIME PLAYED  {3}",
                                          {GetCommaText(StageRecords::GoldEarned()), GetCommaText(StageRecords::StagesCleared(count)),
                                           GetCommaText(count), PlayTimeText(StageRecords::PlaySeconds())}));
  SetShown(End_Panel, true);
  RefreshTopUI();
}

void UIManager::OnClickEndingClose() {
  SetShown(End_Panel, false);
  RefreshTopUI();
}

}  // namespace Baltrix
