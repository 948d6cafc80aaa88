// The ball's part in the shop: standing on the pedestal, paging through the models, and each
// ball's purchase state under "BallPurchaseInfo_{INDEX}" (0 owned, n > 0 advertisements to go,
// absent for a gold ball not bought).
#include "data/tables/TableManager.h"
#include "foundation/table/TableLookup.h"
#include "flow/GameManager.h"
#include "gameplay/player/PlayerController.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "ui/UIManager.h"

#include <string>

namespace Baltrix {

namespace {
// Keyed by INDEX while paging works with TEMPLATE_INDEX, so the record has to come from ShownBall
// first.
std::string PurchaseKey(const Table_Ball& ball) { return "BallPurchaseInfo_" + std::to_string(ball.INDEX); }

const Table_Ball& ShownBall(std::int32_t shopOrderIndex) {
  return *TableLookup::At(TableManager::Instance()->BallData_TemplateIndexDictionary, shopOrderIndex,
                          "BallData_TemplateIndexDictionary");
}
}  // namespace

// PlayerBallIndex holds a record's INDEX, so it is turned into TEMPLATE_INDEX, which is also the
// model's place in PlayerBalls; the shop thus opens on the ball chosen for play.
void PlayerController::OnPlayerShopSetting() {
  transform().SetPosition(Shop_Position);
  ShopOrderIndex = TableLookup::At(TableManager::Instance()->BallData_IndexDictionary,
                                   GameManager::Instance()->PlayerBallIndex, "BallData_IndexDictionary")
                       ->TEMPLATE_INDEX;
  for (std::size_t i = 0; i < PlayerBalls.size(); ++i)
    if (PlayerBalls[i]) PlayerBalls[i]->SetActive(static_cast<std::int32_t>(i) == ShopOrderIndex);
  if (PathLineObject) PathLineObject->SetActive(false);
}

// Wraps at both ends: with 5 models, left from 0 gives -1 and then 4, right from 4 gives 5 and
// then 0.
void PlayerController::Shop_NextBall(bool isLeft) {
  const auto count = static_cast<std::int32_t>(PlayerBalls.size());
  if (count == 0) return;
  ShopOrderIndex += isLeft ? -1 : 1;
  if (ShopOrderIndex < 0) ShopOrderIndex = count - 1;
  if (ShopOrderIndex >= count) ShopOrderIndex = 0;
  for (std::int32_t i = 0; i < count; ++i)
    if (PlayerBalls[static_cast<std::size_t>(i)]) PlayerBalls[static_cast<std::size_t>(i)]->SetActive(i == ShopOrderIndex);
  if (UIManager* ui = UIManager::Instance()) ui->Refresh_ShopUI();
}

// -1 is both the default for an absent key and the answer for an unbought gold ball. Free balls
// and those paid by advertisements get their first state written here: PRICE -3 stores and returns
// 3, while PRICE 500 stores nothing and returns -1.
std::int32_t PlayerController::GetShopBallUseInfo() {
  const Table_Ball& ball = ShownBall(ShopOrderIndex);
  const std::string key = PurchaseKey(ball);
  const std::int32_t stored = Engine::PlayerPrefs::GetInt(key, -1);
  if (stored != -1) return stored;
  if (ball.PRICE == 0) {
    Engine::PlayerPrefs::SetInt(key, 0);
    return 0;
  }
  if (ball.PRICE < 0) {
    Engine::PlayerPrefs::SetInt(key, -ball.PRICE);
    return -ball.PRICE;
  }
  return -1;
}

// Writes to the ball shown at the moment of the call, so it has to run before any further paging.
void PlayerController::OnPurchaseCurrentBall(std::int32_t value) {
  Engine::PlayerPrefs::SetInt(PurchaseKey(ShownBall(ShopOrderIndex)), value);
  Engine::PlayerPrefs::Save();
}

std::int32_t PlayerController::GetShopTemplateOrder() { return ShopOrderIndex; }

}  // namespace Baltrix
