/*
 * Tests three windows that sell for real money, the recharge list, the first-recharge offer and
 * the gift-pack window, together with the answer that delivers a bought pack. Products and gifts
 * go straight into the shop store, and a window reads them when it is opened or given its data
 * through Init(). The fixture sets the count of recharges made to 0, and that count decides
 * whether the banner shows and whether the gold is doubled.
 */
#include "UI/BuildShop/FirstRecharge.h"
#include "UI/BuildShop/RechargeGift.h"
#include "headless/services/Device.h"
#include "headless/state/Settings.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataItem.h"
#include "tests/BuildShop/ShopTest.h"

namespace drossmere::headless {

namespace {

constexpr const char* kCards = "UI_SHOPRECHARGE:Panel/List/Grid";
constexpr const char* kBanner = "UI_SHOPRECHARGE:Panel/PlanPanel";
constexpr int kPack = 900;

/// The recharge list, the first-recharge offer and the gift-pack window.
class RechargeTest : public ShopTest {
 protected:
  RechargeTest() {
    CounterOf(Counter::RechargesMade).count = 0;
    EditRow<ItemRow>(kPack).Name = "Starter pack";
  }

  // The default cost of 100 is overridden where a test checks the worth. The returned reference
  // points into shop.gifts, so use it before adding another gift.
  RechargeGiftInfo& Gift(int activityId, double price, int cost = 100) {
    return shop.gifts.emplace_back(RechargeGiftInfo{.tableId = kPack,
                                                    .activityId = activityId,
                                                    .price = price,
                                                    .cost = cost,
                                                    .canBuyCount = 2});
  }

  void OpenList() {
    GameUI::openUI(UI_SHOPRECHARGE);
    game.Settle();
  }

  void Offer(const StoreProductInfo& product) {
    Open<FirstRecharge>().Init(product);
    game.Settle();
  }
};

TEST_F(RechargeTest, TheListSellsGoldAndPacksCheapestFirstButNoMonthCardOrPackProduct) {
  Product("gold.large", 19.99);
  Product("gold.small", 4.99);
  Product("monthcard.30", 3.99);
  Product("giftpack.starter", 4.99);
  Gift(8, 4.99);
  Gift(9, 12.5);
  SetItem(ITEM_ID::GOLD, 75);
  OpenList();
  // A card's name is built from the whole part of its price, with 10000 added for gold: the 12.5
  // pack gives 000012 and gold at 19.99 gives 010019. Packs therefore come before gold, each group
  // cheapest first.
  EXPECT_THAT(game.Rows(kCards),
              ElementsAre("Item000004", "Item000012", "Item010004", "Item010019"));
  EXPECT_THAT(game.Column(kCards, "nameLabel"),
              ElementsAre("Starter pack", "Starter pack", "gold.small", "gold.large"));
  EXPECT_EQ(game.Text("Panel/Gold/Label"), "75");

  // The gold label is set only at a showing.
  SetItem(ITEM_ID::GOLD, 80);
  game.Step();
  EXPECT_EQ(game.Text("Panel/Gold/Label"), "75");
  OpenList();
  EXPECT_EQ(game.Text("Panel/Gold/Label"), "80");
}

TEST_F(RechargeTest, APriceBeyondTheNamesSortsAtAnEndWithoutOverflowing) {
  // Converting a double that an int cannot hold is undefined in C++, so the price has to be
  // limited before the conversion: 1e300 ends at 999999 and -1 at 000000.
  Product("gold.huge", 1e300);
  Product("gold.small", 4.99);
  Gift(8, -1);
  OpenList();
  EXPECT_THAT(game.Rows(kCards), ElementsAre("Item000000", "Item010004", "Item999999"));
}

TEST_F(RechargeTest, TheBannerFliesOffOncePerShowingByATapOrAfterTwoSeconds) {
  OpenList();
  EXPECT_TRUE(game.IsShown(kBanner));
  // At 1.9 seconds the timer has not yet run out; at 2.6 both its two seconds and the flight are
  // over.
  game.Wait(1.9);
  EXPECT_TRUE(game.IsShown(kBanner));
  game.Wait(0.7);
  EXPECT_FALSE(game.IsShown(kBanner));
  EXPECT_EQ(game.LookOf("UI_SHOPRECHARGE:Panel/PlanPanel/Air").position.x, 0);

  // A tap sends it at once; the timer then does nothing.
  OpenList();
  game.Tap("Panel/PlanPanel/Collider");
  game.Wait(0.6);
  EXPECT_FALSE(game.IsShown(kBanner));
  game.Wait(2);
  EXPECT_FALSE(game.IsShown(kBanner));

  // Neither the flight nor the timer of an earlier showing acts on a later one.
  OpenList();
  game.Tap("Panel/PlanPanel/Collider");
  game.Wait(0.2);
  OpenList();
  // After 1.5 seconds the flight begun in the earlier showing would be long over, yet the banner
  // still stands. One more second passes the two seconds of the present showing, whose own timer
  // then sends it off.
  game.Wait(1.5);
  EXPECT_TRUE(game.IsShown(kBanner));
  game.Wait(1);
  EXPECT_FALSE(game.IsShown(kBanner));

  CounterOf(Counter::RechargesMade).count = 1;
  OpenList();
  EXPECT_FALSE(game.IsShown(kBanner));
}

TEST_F(RechargeTest, TheOfferStatesItsPriceAndTwiceTheGold) {
  StoreProductInfo product = Product("gold.medium", 4.99);
  product.buyTableId = {ITEM_ID::GOLD, 500};
  Offer(product);
  EXPECT_THAT(game.Text("Panel/Label"), HasSubstr("$4.99 once and receive 1000 gold"));

  shop.storePrices = {{"gold.medium", "4,99 €"}};
  Offer(product);
  EXPECT_THAT(game.Text("Panel/Label"), HasSubstr("4,99 € once"));

  // On this channel the price counts hundredths, so 600 reads as 6.00, and the store's price text
  // set above is no longer used.
  Store<Settings>().channel = CHANNEL_TYPE::Q360;
  product.Price = 600;
  Offer(product);
  EXPECT_THAT(game.Text("Panel/Label"), HasSubstr("￥6.00 once"));
}

TEST_F(RechargeTest, BuyingTheOfferLeavesItOpenAndTheFirstRechargeDoublesTheGold) {
  Product("gold.medium", 4.99).buyTableId = {ITEM_ID::GOLD, 500};
  Offer(shop.products.back());
  game.Tap("Panel/Button");
  EXPECT_THAT(game.Requests(), ElementsAre("OnRecharge(\"gold.medium\")"));
  EXPECT_TRUE(game.IsOpen(UI_FIRSTRECHARGE));
  // The first purchase adds twice 500 to the starting 1000 gold; the second adds the plain 500.
  EXPECT_EQ(player.Gold(), 2000);
  EXPECT_EQ(CounterOf(Counter::RechargesMade).count, 1);

  game.Tap("Panel/Button");
  game.Settle();
  EXPECT_EQ(player.Gold(), 2500);
  game.Tap("Panel/Bg/Close");
  EXPECT_FALSE(game.IsOpen(UI_FIRSTRECHARGE));
}

TEST_F(RechargeTest, ThePackWindowShowsItsWorthAndContentsAndClosesOnBuying) {
  shop.giftContents[kPack] = {{ITEM_ID::GOLD, 500}, {103, 5}};
  EditRow<ItemRow>(ITEM_ID::GOLD).Image3D = "gold_bag";
  EditRow<ItemRow>(103).Image3D = "crate_large";
  // The worth is price times cost, such as 19.99 * 300 = 5997. Neither 19.99 nor 0.29 is exact in
  // binary, so a calculation that truncates could come out too low.
  const std::pair<double, const char*> worths[]{{5, "1500"}, {19.99, "5997"}, {0.29, "87"}};
  for (const auto& [price, worth] : worths) {
    Open<RechargeGift>().Init(Gift(8, price, 300));
    EXPECT_EQ(game.Text("Panel/Value/Label"), worth) << price;
  }
  EXPECT_EQ(game.Text("Panel/Title"), "Starter pack");
  EXPECT_THAT(game.Column("Panel/Contents/Grid", "Label"), ElementsAre("x500", "x5"));
  // Each picture goes to one of two sprites, and the other is left empty.
  EXPECT_THAT(game.Column("Panel/Contents/Grid", "Icon1"), ElementsAre("gold_bag", ""));
  EXPECT_THAT(game.Column("Panel/Contents/Grid", "Icon"), ElementsAre("", "crate_large"));

  // A pack without an item row keeps what the window showed, and still buys the kept pack.
  Open<RechargeGift>().Init({.tableId = 901, .activityId = 9, .price = 2});
  EXPECT_EQ(game.Text("Panel/Value/Label"), "87");
  game.Tap("Panel/Button");
  EXPECT_THAT(game.Requests(), ElementsAre("OnRechargeGift(9, 2)"));
  EXPECT_FALSE(game.IsOpen(UI_RECHARGEGIFT));
}

TEST_F(RechargeTest, ABoughtPackFillsTheBagAndIsSoldNoMoreOnceNoneAreLeft) {
  shop.giftContents[kPack] = {{103, 5}};
  Gift(8, 4.99).canBuyCount = 1;
  SetItem(103, 0);
  GGameClientMessages::OnRechargeGift(8, 4.99);
  game.Settle();
  EXPECT_EQ(DataItem::GetItemCount(103), 5);
  EXPECT_EQ(CounterOf(Counter::RechargesMade).count, 1);
  EXPECT_THAT(RechargeAttribute::Gifts(), IsEmpty());

  // The first answer used up the only purchase allowed, so a second one brings a prompt and leaves
  // the bag as it was.
  GGameClientMessages::OnRechargeGift(8, 4.99);
  game.Settle();
  EXPECT_THAT(game.Prompts(), ElementsAre("110205"));
  EXPECT_EQ(DataItem::GetItemCount(103), 5);
}

}  // namespace

}  // namespace drossmere::headless
