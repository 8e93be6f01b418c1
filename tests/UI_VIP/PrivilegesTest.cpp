/*
 * Checks the month card and the VIP windows against the simulated shop and host. The tests tap
 * through a purchase or a claim, or use Cause to make the host act by itself, and then compare the
 * window's texts with the stored state. Days and points carry over from one purchase to the next,
 * so the expected numbers build on the steps before them.
 */
#include "UI/UI_MONEY_BOX/MoneyBox.h"
#include "UI/UI_VIP/Vip.h"
#include "headless/state/Items.h"
#include "headless/state/Shop.h"
#include "host/GGameClientMessages.h"
#include "host/stores/MoneyBoxAttribute.h"
#include "host/tables/Growth.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

class MoneyBoxTest : public GameTest {
 protected:
  void OpenCard() {
    game.Show(UI_MONEY_BOX);
    game.Settle();
  }
  MoneyBoxAttribute& card = MoneyBoxAttribute::Instance();
};

TEST_F(MoneyBoxTest, BuyStaysAndTheClaimPanelShowsWhileACardRuns) {
  OpenCard();
  EXPECT_FALSE(game.IsShown("Panel/Claim"));
  EXPECT_TRUE(game.IsShown("Panel/Buy"));
  EXPECT_EQ(game.Text("Panel/Buy/Price"), "$14.99");
  game.Tap("Panel/Buy");
  EXPECT_THAT(game.Requests(), ElementsAre(R"(OnRecharge("monthcard.30"))"));
  EXPECT_EQ(game.Text("Panel/Claim/Days"), "30 days left");
  EXPECT_TRUE(game.IsShown("Panel/Claim/Button"));
  EXPECT_FALSE(game.IsShown("Panel/Claim/Claimed"));

  const int gold = player.Gold();
  game.Tap("Panel/Claim/Button");
  EXPECT_THAT(game.Requests(), ElementsAre("GetMoneyBoxRecharge()"));
  EXPECT_EQ(player.Gold(), gold + 100);
  EXPECT_FALSE(game.IsShown("Panel/Claim/Button"));
  EXPECT_TRUE(game.IsShown("Panel/Claim/Claimed"));
  // Buy stays on show beside the running card, since a further card can be added to it.
  EXPECT_TRUE(game.IsShown("Panel/Buy"));

  card.SurplusDays = 12;
  Get<MoneyBox>().UpdateInfo();
  EXPECT_EQ(game.Text("Panel/Claim/Days"), "12 days left");
}

TEST_F(MoneyBoxTest, ASecondCardAddsItsDaysAndLeavesTodaysClaimAsItWas) {
  OpenCard();
  game.Tap("Panel/Buy");
  game.Tap("Panel/Claim/Button");
  game.Tap("Panel/Buy");
  EXPECT_EQ(game.Text("Panel/Claim/Days"), "60 days left");
  EXPECT_FALSE(game.IsShown("Panel/Claim/Button"));
  const int gold = player.Gold();
  // The claim button is hidden, so the request is sent directly to show that the host also refuses
  // a second claim on the same day.
  GGameClientMessages::GetMoneyBoxRecharge();
  game.Settle();
  EXPECT_EQ(player.Gold(), gold) << "today's gold is taken already";

  // Sixty paid days give sixty claims.
  int claims = 1;
  // Today's claim is the first, and the next 59 days bring one each, 60 in all. The sixtieth new
  // day finds the card run out and offers no button.
  for (int day = 0; day < 60; ++day) {
    game.Cause("newday");
    if (game.IsShown("Panel/Claim/Button")) {
      game.Tap("Panel/Claim/Button");
      ++claims;
    }
  }
  EXPECT_EQ(claims, 60);
  EXPECT_FALSE(card.IsOpen);
}

TEST_F(MoneyBoxTest, ThePriceIsTheStoresAndBuyNeedsACardInTheCatalogue) {
  Store<Shop>().storePrices["monthcard.30"] = "€4,49";
  OpenCard();
  EXPECT_EQ(game.Text("Panel/Buy/Price"), "€4,49");
  GameUI::closeUI(UI_MONEY_BOX);

  // With no products left, the price falls back to $14.99 although a store price was set above,
  // and Buy logs an error instead of sending a request.
  Store<Shop>().products.clear();
  OpenCard();
  EXPECT_EQ(game.Text("Panel/Buy/Price"), "$14.99");
  game.Tap("Panel/Buy");
  EXPECT_THAT(game.Requests(), IsEmpty());
  EXPECT_THAT(game.Errors(), ElementsAre("找不到月卡相关商品"));
}

class VipTest : public GameTest {
 protected:
  void OpenVip() {
    game.Show(UI_VIP);
    game.Settle();
  }
};

TEST_F(VipTest, ShowsPointsAndPagesThroughTheRightsFromTheOwnLevel) {
  player.VipLevel = 0;
  player.CurVipExp = 50;
  player.MaxVipExp = 0;
  OpenVip();
  // A maximum of 0 must give an empty bar, not a division by zero. Level 0 has no rights page of
  // its own, so paging starts at level 1, and Left stays there.
  EXPECT_EQ(game.Text("Panel/Level"), "VIP 0");
  EXPECT_EQ(game.Fill("Panel/Points"), 0);
  EXPECT_EQ(game.Text("Panel/Points/Label"), "50/0");
  EXPECT_EQ(game.Text("Panel/Daily"), "VIP points each day: 0");
  EXPECT_EQ(game.Text("Panel/Rights/Level"), "The rights of VIP 1");
  game.Tap("Panel/Rights/Left");
  EXPECT_EQ(game.Text("Panel/Rights/Level"), "The rights of VIP 1");
  const auto last = static_cast<int>(TableManager::TableVip().Count());
  // From page 1 the last page is last - 1 taps away, so three taps are left over to show that
  // Right stops at the end.
  for (int n = 0; n < last + 2; ++n) game.Tap("Panel/Rights/Right");
  EXPECT_EQ(game.Text("Panel/Rights/Level"), Join("The rights of VIP ", last));
  GameUI::closeUI(UI_VIP);

  player.VipLevel = last;  // its row has no Exp
  OpenVip();
  EXPECT_EQ(game.Text("Panel/Points/Label"), "MAX");
  EXPECT_EQ(game.Fill("Panel/Points"), 0);
  EXPECT_EQ(game.Text("Panel/Daily"), "VIP points each day: 0");

  game.Tap("Panel/Buy");
  EXPECT_TRUE(game.IsOpen(UI_SHOP));
  EXPECT_TRUE(game.IsOpen(UI_VIP));
  EXPECT_TRUE(game.IsChecked("Panel/LeftTable/Button_4")) << "the shop's recharge tab";
}

TEST_F(VipTest, TheHostsOfferBuysTheFirstTickedPeriod) {
  player.VipLevel = 3;
  player.CurVipExp = 620;
  player.MaxVipExp = 1000;
  OpenVip();
  game.Cause("vipbuy");
  // No period is ticked, so Buy closes the offer without a request.
  game.Tap("Panel/Buy");
  EXPECT_THAT(game.Requests(), IsEmpty());
  EXPECT_FALSE(game.IsOpen(UI_VIP_BUY));

  game.Cause("vipbuy");
  game.Tap("Panel/Day7");
  game.Tap("Panel/Buy");
  EXPECT_THAT(game.Requests(), ElementsAre("OpenVip(1)"));
  EXPECT_EQ(game.Text("Panel/Level"), "VIP 4");
  // Of the points bought, 380 fill level 3 from 620 to 1000, and the 320 left over count towards
  // level 4.
  EXPECT_EQ(game.Text("Panel/Points/Label"), "320/2000");

  game.Cause("vipbuy");
  game.Tap("Panel/Day30");
  game.Tap("Panel/Cancel");
  EXPECT_THAT(game.Requests(), IsEmpty());

  // A level that the host raises by itself redraws the open window too.
  game.Cause("vip-up");
  EXPECT_EQ(game.Text("UI_VIP:Panel/Level"), "VIP 5");
  EXPECT_EQ(game.Text("UI_VIP:Panel/Points/Label"), "MAX");
}

class NewPlayerVipTest : public GameTest {
 protected:
  // Starts from the state named "new" instead of the default one used by the other fixtures.
  NewPlayerVipTest() : GameTest("new") {}
};

TEST_F(NewPlayerVipTest, ADayOfVipTimeLiftsANewPlayerToTheFirstLevel) {
  SetItem(ITEM_ID::GOLD, 50);
  game.Show(UI_VIP);
  game.Settle();
  EXPECT_EQ(game.Text("Panel/Level"), "VIP 0");
  EXPECT_EQ(game.Text("Panel/Points/Label"), "0/100");
  game.Cause("vipbuy");
  game.Tap("Panel/Day1");
  game.Tap("Panel/Buy");
  // The request carries the period's position counted from 0: Day1 sends 0, as Day7 sends 1 above.
  EXPECT_THAT(game.Requests(), ElementsAre("OpenVip(0)"));
  EXPECT_EQ(game.Text("Panel/Level"), "VIP 1");
  // The day's points fill the 100 needed exactly, so level 1 begins with nothing carried over.
  EXPECT_EQ(game.Text("Panel/Points/Label"), "0/200");
  EXPECT_EQ(game.Text("Panel/Daily"), "VIP points each day: 50");
}

}  // namespace

}  // namespace drossmere::headless
