// The shop's gold offer by the balance: one gold short shows the price red and the purchase
// button disabled; the price itself or more shows it white and the button pressable.
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "tests/flow/GameScene.h"
#include "ui/UIManager.h"

namespace Baltrix::testing {
namespace {

class ShopPrice : public GameScene {};

TEST_F(ShopPrice, OneGoldShortIsRedAndDisabled) {
  struct Case {
    int goldOverPrice;
    bool affordable;
  };
  for (const Case c : {Case{-1, false}, Case{0, true}, Case{1, true}}) {
    SCOPED_TRACE(c.goldOverPrice);
    NewWorld();
    prefs().DeleteAll();  // a first launch: the purchase of the case before is forgotten
    Start();
    UIManager& ui = *UIManager::Instance();
    ui.OnClickShopBtn();
    ui.OnClickNextBall(true);  // left of the free ball: a ball sold for gold
    const Table_Ball& shown = *tables().BallData_TemplateIndexDictionary.at(ball().ShopOrderIndex);
    ASSERT_GT(shown.PRICE, 0);
    game().Player_Gold = shown.PRICE + c.goldOverPrice;
    ui.Refresh_ShopUI();
    Steps(2);

    const Engine::Text& price = *ui.Shop_PurchasePrice_Gold.get();
    const Engine::Color expected = c.affordable ? ui.WhiteColor : ui.RedColor;
    EXPECT_EQ(price.color, expected);
    if (!c.affordable) {
      EXPECT_TRUE(price.color.r > 0.8f && price.color.g < 0.4f && price.color.b < 0.4f) << "reads red";
    }
    EXPECT_EQ(ui.Shop_Purchase_Gold->interactable, c.affordable);
    EXPECT_TRUE(ui.Shop_Purchase_Gold->gameObject().activeInHierarchy());
    const auto pressed = world().Service<Engine::EventSystem>().Press(*ui.Shop_Purchase_Gold.get());
    EXPECT_EQ(static_cast<bool>(pressed), c.affordable) << pressed.reason;
  }
}

}  // namespace
}  // namespace Baltrix::testing
