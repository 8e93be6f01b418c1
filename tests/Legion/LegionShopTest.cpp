/*
 * Checks the legion hub's shop tab from the outside: tests prepare rows and stores, open the hub,
 * tap widgets by path, and compare texts, pictures, requests and prompts. Two offers are kept
 * apart: `legion.LegionShop` is what the client holds when the tab opens, and the LegionShopOffer
 * store is what the answers to its requests come from. Reading the requests or prompts also
 * empties them, so a check sees only what has happened since the last read, and the order of the
 * reads matters.
 */
#include "UI/Legion/LegionShop.h"
#include "headless/state/Items.h"
#include "headless/state/LegionShop.h"
#include "host/Common.h"
#include "host/stores/DataLegion.h"
#include "host/stores/ValueAttribute.h"
#include "host/tables/Legion.h"
#include "host/tables/LegionConfig.h"
#include "host/tables/LegionShops.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr int kSabre = 900;
constexpr int kGoods = 60;
constexpr const char* kGrid = "Panel/Shop/Scroll/Grid";
constexpr const char* kRefresh = "Panel/Shop/Refresh";
constexpr const char* kShopTab = "Panel/Tabs/Shop";

/// Goods 60 sell a white sabre for 150 contribution. Refreshes cost 2 tickets; the stars light at
/// 2, 5 and 9 refreshes.
class LegionShopTest : public GameTest {
 protected:
  LegionShopTest() {
    ItemRow& sabre = EditRow<ItemRow>(kSabre);
    sabre.Name = "Sabre";
    sabre.Type = ITEMTYPE::Equip;
    sabre.Image = "sabre";
    // Only goods added by the tests exist after this, which is what later leaves goods 63 without
    // a row.
    Table<LegionStoreRow>().Clear();
    AddGoods(kGoods, kSabre, 150);
    LegionConfigRow& settings = EditRow<LegionConfigRow>(1);
    settings.freshNum = 2;
    settings.luckVal = {2, 5, 9};
    LegionShopOffer& offer = Store<LegionShopOffer>();
    offer.discounts.clear();
    offer.offer = {{kGoods, false}};
    offer.refreshCount = 0;
    legion.LegionShop.clear();
    legion.RefreshCount = 0;
    SetItem(ITEM_ID::FRESH_ID, 0);
    SetItem(ITEM_ID::LEGION_CONTRIBUTION, 1000);
    player.Level = 20;
  }

  static void AddGoods(int goodsId, int itemId, int price) {
    LegionStoreRow& goods = EditRow<LegionStoreRow>(goodsId);
    goods.itemTableId = itemId;
    goods.needMoney = {ITEM_ID::LEGION_CONTRIBUTION, price};
  }

  /// Opens the hub on its shop tab with the host's store holding `offer`.
  void OpenShop(std::map<int, bool> offer) {
    // Set before the hub opens, because the tab requests an offer when this map is empty. Keys are
    // goods ids, and the value says whether they are bought.
    legion.LegionShop = std::move(offer);
    GameUI::openUI(UI_LEGIONUI);
    game.Settle();
    game.Tap(kShopTab);
    game.Settle();
  }

  // An empty child gives the row itself, without a trailing slash.
  static std::string Goods(int goodsId, std::string_view child) {
    return Join(kGrid, "/Goods", goodsId, child.empty() ? "" : "/", child);
  }

  DataLegion& legion = DataLegion::Instance();
};

TEST_F(LegionShopTest, TheDiscountCountsInWholePercentAndRoundsThePriceUp) {
  struct Case {
    double discount;
    bool hasBadge;
    const char* badge;
    const char* price;
  };
  // The fraction of the percentage is dropped first: 99.6 becomes 99, so the badge shows 100 - 99
  // = 1 and the price is 148.5, rounded up to 149. Above 100 there is no badge, though the price
  // still rises. Huge values stop at the largest 32-bit integer: 2147483647 * 150 / 100 =
  // 3221225470.5, shown as 3,221,225,471, so the price itself needs a wider type.
  for (const Case& c :
       {Case{85, true, "-15%", "128"}, Case{99.6, true, "-1%", "149"}, Case{100, false, "", "150"},
        Case{120, false, "", "180"}, Case{1e30, false, "", "3,221,225,471"},
        Case{1e300, false, "", "3,221,225,471"}}) {
    SCOPED_TRACE(c.discount);
    Store<LegionShopOffer>().discounts[kGoods] = c.discount;
    OpenShop({{kGoods, false}});
    EXPECT_EQ(game.IsShown(Goods(kGoods, "Discount")), c.hasBadge);
    if (c.hasBadge) {
      EXPECT_EQ(game.Text(Goods(kGoods, "Discount/Label")), c.badge);
    }
    EXPECT_EQ(game.Text(Goods(kGoods, "Price")), c.price);
    game.Back();
  }
}

TEST_F(LegionShopTest, RefreshesLightTheStarsAndFillTheBar) {
  struct Case {
    int refreshes;
    const char* stars;
    double bar;
  };
  for (const Case& c :
       {Case{0, "---", 0}, Case{5, "**-", 5.0 / 9}, Case{9, "***", 1}, Case{12, "***", 1}}) {
    SCOPED_TRACE(c.refreshes);
    legion.RefreshCount = c.refreshes;
    OpenShop({{kGoods, false}});
    std::string stars;
    for (const char* star : {"Star1", "Star2", "Star3"}) {
      // A lit star has the picture "Star1" whatever its place in the row.
      stars += game.Picture(Join("Panel/Shop/Stars/", star)) == "Star1" ? "*" : "-";
    }
    EXPECT_EQ(stars, c.stars);
    // The bar is the count over the last threshold and stops at 1, while the label goes on
    // counting, as in "Luck 12/9".
    EXPECT_DOUBLE_EQ(game.Widget<SliderState>("Panel/Shop/Luck").value, c.bar);
    EXPECT_EQ(game.Text("Panel/Shop/Luck/Label"), Join("Luck ", c.refreshes, "/9"));
    game.Back();
  }

  // Without a last threshold the bar stays empty.
  for (const int last : {0, kInvalidInt32}) {
    EditRow<LegionConfigRow>(1).luckVal = {2, 5, last};
    legion.RefreshCount = 3;
    OpenShop({{kGoods, false}});
    EXPECT_DOUBLE_EQ(game.Widget<SliderState>("Panel/Shop/Luck").value, 0);
    EXPECT_EQ(game.Text("Panel/Shop/Luck/Label"), "Luck 3/0");
    game.Tap("Panel/Shop/Luck");
    EXPECT_EQ(game.Text("Panel/Label"), "Refreshes 3/0");
    // The tap opened a window over the hub, so it takes two steps back before the next pass.
    game.Back();
    game.Back();
  }
}

TEST_F(LegionShopTest, ARefreshIsAskedForAtOnceOnlyWithEnoughTickets) {
  SetItem(ITEM_ID::FRESH_ID, 2);
  OpenShop({{kGoods, false}});
  EXPECT_EQ(game.Text("Panel/Shop/Refresh/Label"), "Tickets 2/2");
  game.Tap(kRefresh);
  EXPECT_THAT(game.Requests(), ElementsAre("AskLegionShop(1)"));
  EXPECT_THAT(game.Prompts(), IsEmpty());
  // The answer has to raise the count in the offer's store and in the client's copy alike.
  EXPECT_EQ(Store<LegionShopOffer>().refreshCount, 1);
  EXPECT_EQ(legion.RefreshCount, 1);
  EXPECT_EQ(game.Text("Panel/Shop/Refresh/Label"), "Tickets 0/2");

  game.Tap(kRefresh);
  EXPECT_THAT(game.Prompts(), ElementsAre("10010(4 Gold)"));
  game.No();
  EXPECT_THAT(game.Requests(), IsEmpty());

  // Confirming without the tickets offers them, and a purchase does not go on to the refresh.
  game.Tap(kRefresh);
  // The first yes accepts the refresh, the second the purchase of the tickets it lacks.
  game.Yes();
  game.Yes();
  EXPECT_THAT(game.Requests(), IsEmpty());
  EXPECT_EQ(DataItem::GetItemCount(ITEM_ID::FRESH_ID), 2);
  game.Prompts();
  // The ticket line shows what is held, and a second tap refreshes without asking.
  EXPECT_EQ(game.Text("Panel/Shop/Refresh/Label"), "Tickets 2/2");
  game.Tap(kRefresh);
  EXPECT_THAT(game.Prompts(), IsEmpty());
  EXPECT_THAT(game.Requests(), ElementsAre("AskLegionShop(1)"));
}

TEST_F(LegionShopTest, BoughtGoodsCanNeitherBeBoughtNorInspected) {
  AddGoods(61, kSabre, 80);
  OpenShop({{kGoods, false}, {61, true}});
  EXPECT_TRUE(game.IsShown(Goods(kGoods, "Buy")));
  EXPECT_FALSE(game.IsShown(Goods(kGoods, "Bought")));
  EXPECT_FALSE(game.IsShown(Goods(61, "Buy")));
  EXPECT_TRUE(game.IsShown(Goods(61, "Bought")));
  EXPECT_EQ(game.Text(Goods(kGoods, "Name")), "[ffffff]Sabre");
  EXPECT_EQ(game.Picture(Goods(kGoods, "Icon/Bg")), "icon_base02");

  EXPECT_THROW(game.Tap(Goods(61, "Icon")), CommandError);
  game.Tap(Goods(kGoods, "Icon"));
  EXPECT_TRUE(game.IsOpen(UI_EQUIPTIPS));
  game.Back();
}

TEST_F(LegionShopTest, TheRowsBuyButtonSendsAtOnceAndTheServerDecides) {
  SetItem(ITEM_ID::LEGION_CONTRIBUTION, 100);
  OpenShop({{kGoods, false}});
  // 100 contribution does not cover the price of 150, yet the request goes out; the row stays for
  // sale because the answer did not grant it.
  game.Tap(Goods(kGoods, "Buy"));
  EXPECT_THAT(game.Requests(), ElementsAre("BuyLegionShop(60)"));
  EXPECT_TRUE(game.IsShown(Goods(kGoods, "Buy")));

  SetItem(ITEM_ID::LEGION_CONTRIBUTION, 150);
  game.Tap(Goods(kGoods, "Buy"));
  EXPECT_THAT(game.Requests(), ElementsAre("BuyLegionShop(60)"));
  EXPECT_TRUE(game.IsShown(Goods(kGoods, "Bought")));
  EXPECT_EQ(DataItem::GetItemCount(kSabre), 1);
  EXPECT_EQ(game.Text("Panel/Shop/Contribution"), "Contribution 0");
}

TEST_F(LegionShopTest, ADonationsContributionCanBeSpentInTheShop) {
  EditRow<LegionPlayerExpRow>(player.Level).exp = 54;
  SetItem(ITEM_ID::LEGION_GOODS, 1);
  GameUI::openUI(UI_LEGIONUI);
  game.Settle();
  game.Tap("Panel/Info/Donate/Buttons/Goods");
  EXPECT_THAT(game.Requests(), ElementsAre("DonateGoods()"));
  EXPECT_EQ(DataItem::GetItemCount(ITEM_ID::LEGION_CONTRIBUTION), 1054);
  // The shop tab was not tapped here: its label must follow the store, now 1000 + 54, by itself.
  EXPECT_EQ(game.Text("Panel/Shop/Contribution"), "Contribution 1054");
}

TEST_F(LegionShopTest, GoodsWithoutRowsAreFilledAsFarAsTheyGo) {
  AddGoods(62, 999999, 70);
  OpenShop({{63, false}, {62, false}});
  // Goods 63 have no row at all, which is logged. Goods 62 have a row but no item behind it, so
  // the price shows and the icon takes no tap.
  EXPECT_THAT(game.Errors(), ElementsAre("legion shop: there are no goods 63"));
  EXPECT_TRUE(game.IsShown(Goods(63, "Buy")));
  EXPECT_EQ(game.Text(Goods(62, "Price")), "70");
  EXPECT_THROW(game.Tap(Goods(62, "Icon")), CommandError);
}

TEST_F(LegionShopTest, TheShopTabShowsItsBadgeAndLeavesItToTheHost) {
  ValueAttribute::Instance().LegionShop.Set(2);
  OpenShop({{kGoods, false}});
  EXPECT_EQ(game.Text("Panel/Tabs/Shop/Num/Label"), "2");
  EXPECT_EQ(ValueAttribute::Instance().LegionShop.Get(), 2);
}

TEST_F(LegionShopTest, TheShopTabAsksForTheOfferOnlyWhenTheStoreHasNone) {
  OpenShop({});
  // The argument 0 asks for the current offer and leaves the refresh count at 0; a refresh sends
  // 1.
  EXPECT_THAT(game.Requests(), ElementsAre("AskLegionShop(0)"));
  EXPECT_THAT(game.Rows(kGrid), ElementsAre("Goods60"));

  game.Tap("Panel/Shop/Luck");
  EXPECT_EQ(game.Text("Panel/Label"), "Refreshes 0/9");
}

}  // namespace

}  // namespace drossmere::headless
