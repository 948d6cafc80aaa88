/*
 * Shows text from the world's GameServicesStore in one panel with a title and a body. Awake hands
 * the store a callback that leads to Show, which picks the title, builds the list, writes both
 * labels and only then activates the panel. The lists are read afresh on each Show, so an open
 * panel does not follow later changes. The three references may be unset; each is tested before
 * use.
 */
#include "services/social/GameServicesPanel.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/Fields.h"
#include "platform/core/GameObject.h"
#include "platform/core/Methods.h"
#include "platform/sdk/GameServicesStore.h"

#include <cmath>

namespace NorrikLab {

BALTRIX_REGISTER_COMPONENT(GameServicesPanel)

namespace {
void SetLabel(const Engine::Ref<Engine::Text>& label, Engine::Message text) {
  if (label) label->SetMessage(std::move(text));
}
// For lists built at run time. The message is cleared first, so that one set by an earlier screen
// does not stay on the label beside the new text.
void SetLabel(const Engine::Ref<Engine::Text>& label, std::string text) {
  if (!label) return;
  label->SetMessage({});
  label->text = std::move(text);
}
}  // namespace

void GameServicesPanel::Awake() {
  if (Panel) Panel->SetActive(false);
  // The callback holds `this`, so it must not outlive the component; OnDestroy takes it out again.
  world().Service<Engine::GameServicesStore>().screenOpened = [this](std::string_view which) { Show(which); };
}

void GameServicesPanel::OnDestroy() {
  // FindService can give null, so destruction also works when the world has no store.
  if (Engine::GameServicesStore* store = world().FindService<Engine::GameServicesStore>()) store->screenOpened = nullptr;
}

void GameServicesPanel::Show(std::string_view which) {
  Engine::Message title, none;  // `none`: the body when there is no list
  std::string list;
  // This screen leaves `list` empty, so its body is always the `none` text.
  if (which == "signin") {
    title = Engine::Tr("GAME SERVICES");
    none = Engine::Tr("Signed in as the local player.");
  } else if (which == "achievements") {
    title = Engine::Tr("ACHIEVEMENTS");
    list = AchievementsText();
    none = Engine::Tr("No achievements yet.");
  } else if (which == "leaderboards") {
    title = Engine::Tr("LEADERBOARDS");
    list = LeaderboardsText();
    none = Engine::Tr("No scores yet.");
  } else {
    // Leaves before any label is touched, so a panel already open keeps its content.
    return;
  }
  SetLabel(TitleText, std::move(title));
  if (list.empty())
    SetLabel(BodyText, std::move(none));
  else
    SetLabel(BodyText, std::move(list));
  if (Panel) Panel->SetActive(true);
}

void GameServicesPanel::Close() {
  if (Panel) Panel->SetActive(false);
}

std::string GameServicesPanel::AchievementsText() {
  std::string text;
  // Percentages are rounded down: 99.9 shows as 99%, and 100% appears only for full progress.
  for (const Engine::GameAchievement& a : world().Service<Engine::GameServicesStore>().LoadAchievements())
    text += a.id + "  " + std::to_string(static_cast<int>(std::floor(a.percentCompleted))) + "%\n";
  return text;
}

// One line per board: its best score (the scores come best first).
std::string GameServicesPanel::LeaderboardsText() {
  // Boards without a score are skipped. If that leaves no line at all, the empty result makes Show
  // print "No scores yet."
  Engine::GameServicesStore& store = world().Service<Engine::GameServicesStore>();
  std::string text;
  for (const std::string& board : store.LoadBoards())
    if (const auto scores = store.LoadScores(board); !scores.empty())
      text += board + "  " + std::to_string(scores.front().value) + "\n";
  return text;
}

void GameServicesPanel::Fields(Engine::FieldVisitor& v) {
  BALTRIX_FIELD(v, Panel);
  BALTRIX_FIELD(v, TitleText);
  BALTRIX_FIELD(v, BodyText);
}

void GameServicesPanel::Methods(Engine::MethodVisitor& m) {
  Engine::Method(m, "Close", &GameServicesPanel::Close);
}

}  // namespace NorrikLab
