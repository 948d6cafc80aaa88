// The ball shop: the shown ball's offer (use, buy with gold, or unlock by advertisements), paging
// through the models and the purchases.
#include "data/tables/TableManager.h"
#include "foundation/table/TableLookup.h"
#include "flow/CameraManager.h"
#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "gameplay/player/PlayerController.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PrefsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/UIManager.h"
#include "ui/tweens/NorrikTweenScale.h"

namespace Baltrix {

namespace {
// Looks the ball up by the player controller's ShopOrderIndex on each call, so the answer follows
// the paging. The controller's instance is dereferenced here, so it must exist before this is
// called.
const Table_Ball& ShownBall() {
  return *TableLookup::At(TableManager::Instance()->BallData_TemplateIndexDictionary,
                          PlayerController::Instance()->ShopOrderIndex, "BallData_TemplateIndexDictionary");
}

void ShowButton(const Engine::Ref<Engine::Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

void PlayBought() {
  if (SoundManager* sound = SoundManager::Instance()) sound->OnPlaySFX_Sound(static_cast<int>(SoundType::SHIELD_ON));
}
}  // namespace

void UIManager::OnClickShopBtn() {
  // The player controller goes first because the screen set-up ends in Refresh_ShopUI, which reads
  // the shown ball and its state from it.
  if (PlayerController* ball = PlayerController::Instance()) ball->OnPlayerShopSetting();
  OnShopUI_Setting();
}

void UIManager::OnShopUI_Setting() {
  AllPanelDisactive();
  SetShown(Shop_Panel, true);
  if (NorrikTweenScale* bob = Shop_BallBob.get()) bob->SetEnabled(true);
  if (CameraManager* camera = CameraManager::Instance()) camera->OnShopCameraSetting();
  if (SoundManager* sound = SoundManager::Instance()) sound->OnPlayTitleMusic();
  RefreshTopUI();
  Refresh_ShopUI();
}

void UIManager::OnClickShopExit() { OnTitleUI_Setting(); }

void UIManager::OnClickNextBall(bool isLeft) {
  if (PlayerController* ball = PlayerController::Instance()) ball->Shop_NextBall(isLeft);
}

// Hides all four offers, then brings back the one that fits the ball's state, so it can be called
// again after any change of ball or ownership.
void UIManager::Refresh_ShopUI() {
  PlayerController* player = PlayerController::Instance();
  const GameManager* game = GameManager::Instance();
  if (!player || !game) return;
  SetShown(Shop_Select, false);
  SetShown(Shop_Selected, false);
  ShowButton(Shop_Purchase_AD, false);
  ShowButton(Shop_Purchase_Gold, false);
  // An unaffordable ball leaves the gold button disabled, so interactability is restored before
  // the next ball is judged.
  SetInteractable(Shop_AD_RewardBtn.get(), true);
  SetInteractable(Shop_Purchase_Gold.get(), true);
  SetInteractable(Shop_Purchase_AD.get(), true);
  // Zero means the ball is owned, a negative state that it is sold for gold, and a positive one
  // counts the advertisements still to watch.
  const std::int32_t state = player->GetShopBallUseInfo();
  const Table_Ball& ball = ShownBall();
  // A description is a catalogue text in which every "{0}" is a line break.
  SetText(Shop_ContentsText.get(), Engine::Message{ball.CONTENTS, {"\n"}});
  if (state == 0) {
    SetShown(game->PlayerBallIndex == ball.INDEX ? Shop_Selected : Shop_Select, true);
  } else if (state < 0) {
    ShowButton(Shop_Purchase_Gold, true);
    SetText(Shop_PurchasePrice_Gold.get(), GetCommaText(ball.PRICE));
    const bool affordable = game->Player_Gold >= ball.PRICE;
    if (Engine::Text* price = Shop_PurchasePrice_Gold.get()) price->color = affordable ? WhiteColor : RedColor;
    SetInteractable(Shop_Purchase_Gold.get(), affordable);
  } else {
    ShowButton(Shop_Purchase_AD, true);
    // Advertisement balls carry their total as a negative PRICE. With PRICE -3 and state 2 the
    // label shows 3 - 2 = 1 watched, as "1 / 3".
    SetText(Shop_PurchasePrice_AD.get(), std::to_string(-ball.PRICE - state) + " / " + std::to_string(-ball.PRICE));
  }
}

void UIManager::OnClickShopPurchase_Gold() {
  GameManager* game = GameManager::Instance();
  PlayerController* player = PlayerController::Instance();
  if (!game || !player) return;
  const Engine::SaveBatch purchase;  // the ball owned and the gold paid, in one save
  const Table_Ball& ball = ShownBall();
  game->Player_Gold -= ball.PRICE;
  // Passes 0, the state that Refresh_ShopUI reads as owned.
  player->OnPurchaseCurrentBall(0);
  // Set before the refresh, which compares this index with the shown ball: the bought ball then
  // appears as selected, not merely selectable.
  game->PlayerBallIndex = ball.INDEX;
  Refresh_ShopUI();
  RefreshTopUI();
  game->SetPlayerData();
  PlayBought();
}

void UIManager::OnClickShopPurchase_AD() {
  RequestRewardedAd({Shop_Purchase_AD.get()}, [this] {
    GameManager* game = GameManager::Instance();
    PlayerController* player = PlayerController::Instance();
    const Engine::SaveBatch purchase;
    // Read before the new state is recorded. Each reward lowers the count by one: 3 becomes 2, and
    // 1 becomes 0, the owned state.
    const std::int32_t state = player->GetShopBallUseInfo();
    player->OnPurchaseCurrentBall(state - 1);
    // Only the last advertisement selects the ball; the earlier ones leave the player's current
    // ball in use.
    if (state == 1) game->PlayerBallIndex = ShownBall().INDEX;
    Refresh_ShopUI();
    game->SetPlayerData();
    PlayBought();
  });
}

void UIManager::OnClickShopUseBtn() {
  GameManager* game = GameManager::Instance();
  if (!game || !PlayerController::Instance()) return;
  game->PlayerBallIndex = ShownBall().INDEX;
  Refresh_ShopUI();
  game->SetPlayerData();
  PlayBought();
}

}  // namespace Baltrix
