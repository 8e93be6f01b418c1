/*
 * Checks the cards of the goods and recharge tabs: what they show, what a tap on them sends, and
 * how they change once the answer arrives. Most tests put rows and list entries in place, call
 * OpenOn(), and compare a whole column of labels. Buy() taps the first card and confirms, so the
 * card under test has to sort first. Requests(), Prompts() and Errors() hand over what has
 * gathered since they were last read, which lets a loop expect the same single entry on each pass.
 */
#include <iterator>

#include "Config/Looks.h"
#include "Config/Rows.h"
#include "headless/services/Device.h"
#include "headless/state/City.h"
#include "headless/state/Settings.h"
#include "tests/BuildShop/ShopTest.h"

namespace drossmere::headless {

namespace {

constexpr int kGoodsId = 20;
constexpr int kItem = 900;
constexpr const char* kPrice = "Money/countLabel";

/// The player's stores take 1000 coins.
class ShopGoodsTest : public ShopTest {
 protected:
  ShopGoodsTest() {
    // Other buildings could add their own stores to the cap, so they go before the one with 1000
    // is added.
    Store<City>().buildings.clear();
    AddBuilding(77);
    EditRow<BuildingLevelRow>(LevelRowId(77, 1)).MaxStore = {ITEM_ID::MONEY, 1000};
  }

  /// Three coins cost two gold.
  CommodityRow& CoinPack(int id, int percent) {
    // The percentage is of the store cap, so 50 offers 500 of the 1000 coins. The gold price of 0
    // is unused, as the price follows from the ratio.
    CommodityRow& row = Listed(id, 0);
    row.Type = COMMODITY_TYPE::MONEY;
    row.buyNum = percent;
    row.ratio = {3, 2};
    return row;
  }

  /// Lists a series of goods that rise from 10 gold in tens.
  void Series(int first, int length, int rows) {
    // Only the first id goes on the list. The number of purchases made picks the row, counted from
    // that id, and length can differ from rows to leave rows missing or to spare.
    shop.list.push_back({.ItemId = first});
    for (int step = 0; step < rows; ++step) {
      CommodityRow& row = Row(first + step, 10 * (step + 1));
      row.belong = first;
      row.num = length;
    }
  }

  /// The path of the first card of a tab, or of a part of it.
  std::string Card(std::string_view part = {}, std::string_view grid = kGoodsCards) const {
    return Join(grid, "/", game.Rows(grid).at(0), part.empty() ? "" : "/", part);
  }

  Strings Buy() {
    game.Tap(Card());
    game.Yes();
    return game.Requests();
  }

  Strings Prices() const { return game.Column(kGoodsCards, kPrice); }
  Strings Counts() const { return game.Column(kGoodsCards, "count"); }
};

TEST_F(ShopGoodsTest, GoodsAreBoughtOnConfirmationAndNeverRetried) {
  CommodityRow& row = Listed(kGoodsId, 1200);
  row.itemTableId = kItem;
  row.quality = 1;
  OpenOn(kGoods);
  EXPECT_EQ(game.Text(Card("nameLabel")), "[4cd137]Goods 20[-]");
  EXPECT_THAT(Prices(), ElementsAre("[ff0000]1200"));
  game.Tap(Card());
  EXPECT_THAT(game.Prompts(), ElementsAre("170000"));
  game.No();
  EXPECT_THAT(game.Prompts(), IsEmpty());

  // At 1200 with 1000 gold held, the first confirmation leads to an offer of the missing 200 gold.
  // Accepting it clears the red price but does not buy the goods; that takes a new tap, which ends
  // at 0 gold.
  EXPECT_THAT(Buy(), IsEmpty());
  game.Yes();
  EXPECT_THAT(game.Requests(), IsEmpty());
  EXPECT_THAT(Prices(), ElementsAre("1200"));

  game.Tap(Card());
  GameUI::openUI(UI_ITEMTIPS);
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre("ShopBuyGoods(20)"));
  EXPECT_FALSE(game.IsOpen(UI_ITEMTIPS));
  EXPECT_EQ(player.Gold(), 0);
  EXPECT_EQ(DataItem::GetItemCount(kItem), 1);
}

TEST_F(ShopGoodsTest, ACoinPackStopsAtTheCapAndSendsTheSameTotalEachTime) {
  CoinPack(kGoodsId, 50);
  HoldAnswers();
  // The pack holds 500 coins or the room left under the cap, whichever is less: at 800 held that
  // is 200, costing 200 * 2 / 3 = 133.3, rounded up to 134. The request names the total after the
  // purchase, so repeating it unanswered asks for 1000 again and not for 200 more. Above the cap
  // nothing is sold.
  const struct {
    int held;
    std::string amount;
    std::string price;
    Strings requests;
  } cases[]{
      {300, "500", "334", {"SupplementMoney(20, 800)"}},
      {800, "200", "134", {"SupplementMoney(20, 1000)"}},
      {1001, "0", "0", {}},
  };
  for (const auto& [held, amount, price, requests] : cases) {
    SCOPED_TRACE(held);
    SetItem(ITEM_ID::MONEY, held);
    OpenOn(kGoods);
    EXPECT_THAT(game.Column(kGoodsCards, "Value/Label"), ElementsAre(amount));
    EXPECT_THAT(Prices(), ElementsAre(price));
    EXPECT_EQ(Buy(), requests);
    EXPECT_EQ(Buy(), requests);
  }
}

TEST_F(ShopGoodsTest, ACoinPackWithoutARateIsLoggedAndSellsNothing) {
  SetItem(ITEM_ID::MONEY, 0);
  CommodityRow& pack = CoinPack(kGoodsId, 50);
  // The number of coins is the divisor of the price, so zero and negative values must be caught
  // before the division.
  for (const int coins : {0, -1, kInvalidInt32}) {
    pack.ratio.field1 = coins;
    OpenOn(kGoods);
    EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("coin pack 20")));
    EXPECT_THAT(Buy(), IsEmpty());
  }
}

TEST_F(ShopGoodsTest, OnlyACoinPacksAnswerRefillsTheOtherCardsWhichKeepTheirRowsAndCounts) {
  SetItem(ITEM_ID::MONEY, 300);
  CoinPack(kGoodsId, 50).num = 5;
  CoinPack(21, 100);
  Series(30, 3, 3);
  shop.list.back().BuyCount = 2;
  OpenOn(kGoods);
  Buy();
  EXPECT_EQ(player.Money(), 800);
  // With 800 coins held, both packs shrink to the remaining 200 and cost 134, although one offers
  // 50% and the other 100%. The series has 2 purchases behind it and stays on its third row, at
  // 30.
  EXPECT_THAT(Prices(), ElementsAre("134", "134", "30"));
  EXPECT_THAT(Counts(), ElementsAre("1/5", "", "2/3"));

  SetItem(ITEM_ID::MONEY, 0);
  // Moves the series back to one purchase, hence the price of 20. The coin packs keep 134, though
  // a refill at 0 coins would make them 334 and 667. Id 99 has no card and changes nothing.
  Get<BuildShop>().UpdateOneCommodity(30, 1, 0);
  Get<BuildShop>().UpdateOneCommodity(99, 1, 0);
  EXPECT_THAT(Prices(), ElementsAre("134", "134", "20"));
}

TEST_F(ShopGoodsTest, ASeriesIsBoughtByItsFirstIdAndStopsAtItsLastRow) {
  // Three rows exist but the length is 2, so the third row, at 30, is never reached. The purchases
  // cost 10 and 20, which leaves 970 gold, and a count of 7 still shows the second row.
  Series(kGoodsId, 2, 3);
  OpenOn(kGoods);
  for (const char* count : {"1/2", "2/2"}) {
    EXPECT_THAT(Buy(), ElementsAre("ShopBuyGoods(20)"));
    EXPECT_THAT(Prices(), ElementsAre("20"));
    EXPECT_THAT(Counts(), ElementsAre(count));
  }
  EXPECT_EQ(player.Gold(), 970);

  shop.list.front().BuyCount = 7;
  OpenOn(kGoods);
  EXPECT_THAT(Prices(), ElementsAre("20"));
}

TEST_F(ShopGoodsTest, ASeriesThatLacksItsRowKeepsItsCardOnAnAnswerAndGetsNoNewOne) {
  // The purchase moves the series on to row 21, which does not exist. The open card then keeps its
  // old content, 0/3 included, while a new opening makes no card for it.
  Series(kGoodsId, 3, 1);
  OpenOn(kGoods);
  Buy();
  EXPECT_THAT(Prices(), ElementsAre("10"));
  EXPECT_THAT(Counts(), ElementsAre("0/3"));
  OpenOn(kGoods);
  EXPECT_THAT(Prices(), IsEmpty());
}

TEST_F(ShopGoodsTest, GoodsWithAMaximumCountFromTheSurplus) {
  Listed(kGoodsId, 5).maxNum = 9;
  CommodityRow& both = Listed(21, 5);
  both.maxNum = 9;
  both.num = 3;
  // Both entries get the same numbers, so the difference comes from num: with 3 the second figure
  // falls from 7 to 4.
  for (ShopGoodsInfo& entry : shop.list) entry = {entry.ItemId, 2, 7};
  OpenOn(kGoods);
  EXPECT_THAT(Counts(), ElementsAre("0/7", "0/4"));
}

TEST_F(ShopGoodsTest, TheQueueCardSellsTheQueueWhosePriceItShowsAndThenMakesWay) {
  SetQueues(Common::maxQueue - 2);
  // The goods id of the next queue is the number owned plus one, less QUEUE_SIZE. These rows are
  // not on the shop's list, for the queue card finds its row by that id.
  const int first = Common::maxQueue - 1 - Common::QUEUE_SIZE;
  Row(first, 300);
  Row(first + 1, 800);
  Listed(kGoodsId, 5);
  OpenOn(kGoods);
  EXPECT_THAT(Buy(), ElementsAre(Call("ShopBuyQueue", first)));
  // After paying 300 the player holds 700, so the queue at 800 first needs the missing gold.
  // Buying it reaches the maximum, and the remaining card moves up to the first place.
  EXPECT_THAT(Prices(), ElementsAre("[ff0000]800", "5"));
  EXPECT_THAT(Buy(), IsEmpty());
  game.Yes();
  EXPECT_THAT(Buy(), ElementsAre(Call("ShopBuyQueue", first + 1)));
  EXPECT_THAT(game.Rows(kGoodsCards), ElementsAre("ItemGoods_20000000020"));
  EXPECT_EQ(game.LookOf(Card()).position, Vector3());
}

TEST_F(ShopGoodsTest, TheQueueCardShowsTheSalesAndTheCurrencyOfTheQueueThatItCharges) {
  SetQueues(Common::QUEUE_SIZE);
  SetItem(ITEM_ID::MONEY, 900);
  Row(1, 100);
  Row(2, 400);
  Row(3, 0).Attr = {ITEM_ID::MONEY, 800};
  // The sales belong to single queues and must not carry over to the next. Queue 1 costs 50% of
  // 100 gold, queue 2 the full 400, and queue 3 75% of 800 coins, which is 600 and leaves 300 of
  // 900.
  Run(ACTIVETYPE::ACTIVE_SHOP_OFF_SALE, {{1, 50}, {3, 75}});
  Run(ACTIVETYPE::ACTIVE_LIMITED_SALE, {{1, 1, 0}});
  const auto shown = [this](std::string_view path) { return game.Column(kGoodsCards, path).at(0); };
  OpenOn(kGoods);
  EXPECT_EQ(shown("Huodong/Dazhejia/Zhehoujia"), "50");
  Buy();
  EXPECT_EQ(player.Gold(), 950);

  EXPECT_EQ(shown(kPrice), "400");
  EXPECT_THAT(game.Rows(Card("Huodong")), IsEmpty());
  EXPECT_THAT(Buy(), ElementsAre("ShopBuyQueue(2)"));
  EXPECT_EQ(player.Gold(), 550);

  EXPECT_EQ(shown("Huodong/Dazhejia/Zhehoujia"), "600");
  EXPECT_EQ(shown("Huodong/Dazhe/Image"), TableManager::GetItemImageString(ITEM_ID::MONEY));
  Buy();
  EXPECT_EQ(player.Money(), 300);
}

TEST(SaleEntriesTest, TheFirstEntryOfTheGoodsCountsAndChangesAreFollowed) {
  ActivityInfo sale;
  sale.Values = {{.val1 = 7, .val2 = 80}, {.val1 = 9, .val2 = 50}, {.val1 = 7, .val2 = 10}};
  EXPECT_EQ(sale.GetValue(7)->val2, 80);
  EXPECT_EQ(sale.GetValue(8), nullptr);

  // Turning the first 7 into an 8 makes the last entry the first match for 7, so a lookup must not
  // remember positions from before the edit.
  sale.Values.Edit()[0].val1 = 8;
  EXPECT_EQ(sale.GetValue(7)->val2, 10);
  EXPECT_EQ(sale.GetValue(8)->val2, 80);

  ActivityInfo copy = sale;
  copy.Values.Edit().pop_back();
  EXPECT_EQ(copy.GetValue(7), nullptr);
  // The result has to point into the copy's own entries; one that still pointed into the original
  // would change with it or dangle.
  EXPECT_EQ(copy.GetValue(9), &*std::next(copy.Values.begin()));
  EXPECT_EQ(sale.GetValue(7)->val2, 10);
}

TEST_F(ShopGoodsTest, ASaleLowersThePriceLimitsPurchasesAndLeavesItsMarks) {
  Series(kGoodsId, 3, 3);
  shop.list.front().BuyCount = 1;
  // One purchase has been made, so the second row counts, while the sales are entered under the
  // first id. 80% of 126 is 100.8, cut to 100, exactly the gold held, so the purchase needs no
  // extra gold.
  EditRow<CommodityRow>(kGoodsId + 1).Attr.field2 = 126;
  SetItem(ITEM_ID::GOLD, 100);
  Run(ACTIVETYPE::ACTIVE_SHOP_OFF_SALE, {{kGoodsId, 80}});
  Run(ACTIVETYPE::ACTIVE_LIMITED_SALE, {{kGoodsId, 2, 1}});
  OpenOn(kGoods);
  EXPECT_FALSE(game.IsShown(Card("Money")));
  const auto mark = [this](std::string_view path) {
    return game.Column(kGoodsCards, Join("Huodong/", path)).at(0);
  };
  EXPECT_EQ(mark("Dazhe/Label"), "20% off");
  EXPECT_EQ(mark("Dazhejia/Number"), "126");
  EXPECT_EQ(mark("Dazhejia/Zhehoujia"), "100");
  EXPECT_EQ(mark("Countdown/Label"), "01:00:00");
  EXPECT_EQ(mark("Goumaishangxian/Label"), "1 of 2 bought");

  EXPECT_THAT(Buy(), ElementsAre("ShopBuyGoods(20)"));
  // Discards the prompts of the purchase, so that the next check sees only the refusal at the
  // limit.
  game.Prompts();
  game.Tap(Card());
  EXPECT_THAT(game.Prompts(), ElementsAre("110104"));

  Store<Events>().activities.clear();
  // The change of gold does not refill the card, so the sale's marks stay even though the sale is
  // gone.
  SetItem(ITEM_ID::GOLD, 5);
  EXPECT_EQ(mark("Goumaishangxian/Label"), "2 of 2 bought");
}

TEST_F(ShopGoodsTest, ARefilledCardHasOneDebrisMarkAtMostAndForgetsItsFormerItem) {
  EditRow<ItemRow>(kItem).Image3D = "helmet_large";
  EditRow<ItemRow>(kItem).Type = ITEMTYPE::Equip_Debris;
  Series(kGoodsId, 3, 3);
  for (const int id : {kGoodsId, kGoodsId + 1}) {
    EditRow<CommodityRow>(id).itemTableId = kItem;
    EditRow<CommodityRow>(id).quality = 3;
  }
  // The third row has a picture but no item. The second row repeats the item of the first, so its
  // refill must not add more marks; the third must take away marks, colour and tips.
  EditRow<CommodityRow>(kGoodsId + 2).Image = "crate_large";
  const auto marks = [this] {
    Strings parts = game.Rows(Card());
    std::erase_if(parts, [](const std::string& name) { return !name.starts_with("Debris"); });
    return parts;
  };
  OpenOn(kGoods);
  Buy();
  EXPECT_THAT(marks(), ElementsAre("Debris1", "Debris"));
  EXPECT_EQ(game.Picture(Card("buildImage")), "helmet_large");
  EXPECT_EQ(game.LookOf(Card("BG/Sprite")).color, QualityColor(3));

  Buy();
  EXPECT_THAT(marks(), IsEmpty());
  EXPECT_EQ(game.LookOf(Card("BG/Sprite")).color, kWhite);
  game.Tap(Card("IconBtn"));
  EXPECT_FALSE(game.IsOpen(UI_ITEMTIPS));

  OpenOn(kGoods);
  EXPECT_EQ(game.Widget<SpriteState>(Card("buildImage")).atlas, "ItemImage");
}

TEST_F(ShopGoodsTest, TheHintAndThePictureOpenTheTipsThatFitTheItem) {
  CommodityRow& row = Listed(kGoodsId, 5);
  // The hint opens the equipment tips for equipment and its debris, while the picture opens the
  // item tips even for equipment. Virtual items and id 0 are titled with the name of the goods,
  // although their item row is named Thing here.
  const struct {
    int item;
    ITEMTYPE type;
    const char* button;
    ScreenKey window;
    const char* title;
  } cases[]{
      {kItem, ITEMTYPE::Gift, "Hint/item", UI_ITEMTIPS, "Thing"},
      {kItem, ITEMTYPE::Equip, "Hint/item", UI_EQUIPTIPS, "Thing"},
      {kItem, ITEMTYPE::Equip_Debris, "Hint/item", UI_EQUIPTIPS, "Thing"},
      {kItem, ITEMTYPE::Equip, "IconBtn", UI_ITEMTIPS, "Thing"},
      {ITEM_ID::MONEY, ITEMTYPE::Virtual, "Hint/item", UI_ITEMTIPS, "Goods 20"},
      {0, ITEMTYPE::Virtual, "Hint/item", UI_ITEMTIPS, "Goods 20"},
  };
  for (const auto& [item, type, button, window, title] : cases) {
    SCOPED_TRACE(Join(item, " of type ", static_cast<int>(type), " by ", button));
    EditRow<ItemRow>(item).Name = "Thing";
    EditRow<ItemRow>(item).Type = type;
    row.itemTableId = item;
    OpenOn(kGoods);
    game.Tap(Card(button));
    EXPECT_THAT(game.Text(Join(window.name, ":Panel/Bg/Titletext")), HasSubstr(title));
    GameUI::closeUI(window);
  }
}

TEST_F(ShopGoodsTest, AProductShowsItsStoresPriceAndBonuses) {
  Product("a", 600).Addition = "10% extra";
  Product("b", 648);
  Product("c", 4.05);
  shop.storePrices = {{"a", "5,49 €"}};
  OpenOn(kRecharge);
  EXPECT_THAT(game.Column(kProductCards, "Money/RMoney"),
              ElementsAre("5,49 €", "$648.00", "$4.05"));
  EXPECT_THAT(game.Column(kProductCards, "Addition/Label"), ElementsAre("10% extra", "", ""));
  for (const char* part : {"Hint", "Money/Image", "Huodong/Chongzhijiacheng"}) {
    EXPECT_FALSE(game.IsShown(Card(part, kProductCards))) << part;
  }

  shop.products.pop_back();
  // The channel reads prices in hundredths and drops empty decimals: 600 becomes 6 and 648 becomes
  // 6.48. It also passes over the store's own price text.
  Store<Settings>().channel = CHANNEL_TYPE::Q360;
  Run(ACTIVETYPE::ACTIVE_PAY, {}).Param1 = 30;
  OpenOn(kRecharge);
  EXPECT_THAT(game.Column(kProductCards, "Money/RMoney"), ElementsAre("￥6", "￥6.48"));
  EXPECT_THAT(game.Column(kProductCards, "Huodong/Chongzhijiacheng/Label"),
              testing::Each("30% more gold"));
}

TEST_F(ShopGoodsTest, APriceReadsAsTwoPlacesOfItsBinaryValue) {
  Product("a", 2.675);  // a hair below 2.675
  Product("b", 0.125);  // exactly half a cent, which goes to the even one
  OpenOn(kRecharge);
  // Multiplying by 100 and rounding halves up could print $2.68 and $0.13 instead.
  EXPECT_THAT(game.Column(kProductCards, "Money/RMoney"), ElementsAre("$2.67", "$0.12"));
}

TEST_F(ShopGoodsTest, AProductLeadsToTheFirstRechargeOfferUntilThePlayerHasRecharged) {
  Product("bag").buyTableId = {ITEM_ID::GOLD, 50};
  CounterOf(Counter::RechargesMade).count = 0;
  OpenOn(kRecharge);
  game.Tap(Card("", kProductCards));
  EXPECT_TRUE(game.IsOpen(UI_FIRSTRECHARGE));
  EXPECT_THAT(game.Text("Panel/Label"), HasSubstr("$1.00 once and receive 100 gold"));
  EXPECT_THAT(game.Prompts(), IsEmpty());
  GameUI::closeUI(UI_FIRSTRECHARGE);

  // With a recharge on record the tap asks for confirmation instead of opening the offer, and the
  // 50 gold come undoubled.
  CounterOf(Counter::RechargesMade).count = 1;
  game.Tap(Card("", kProductCards));
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre("OnRecharge(\"bag\")"));
  EXPECT_EQ(CounterOf(Counter::RechargesMade).count, 2);
  EXPECT_EQ(player.Gold(), 1050);
}

TEST_F(ShopGoodsTest, AGiftPackShowsThePictureThatItsAtlasHoldsAndOpensItsWindow) {
  OpenOn(kRecharge);
  EditRow<ItemRow>(kItem).Name = "Starter pack";
  shop.giftCountdowns[8].Start(90);
  // Both cards use the same item row, whose picture changes between them, so each must take its
  // picture when it is initialised.
  for (const char* picture : {"crate_large", "gold_bag"}) {
    EditRow<ItemRow>(kItem).Image3D = picture;
    AddRow<ShopGoods>(game.Find(kProductCards), game.Find("Panel/ShopItem"), picture)
        ->InitRechargeGift(
            {.tableId = kItem, .activityId = 8, .price = 9.99, .cost = 250, .canBuyCount = 2});
  }
  EXPECT_THAT(game.Column(kProductCards, "buildImage"), ElementsAre("", "gold_bag"));
  EXPECT_THAT(game.Column(kProductCards, "buildImage1"), ElementsAre("crate_large", ""));
  const std::pair<const char*, const char*> shown[]{{"nameLabel", "Starter pack"},
                                                    {"count", "2 left"},
                                                    {"Money/RMoney", "$9.99"},
                                                    {"Huodong/Performance/Label", "250%"},
                                                    {"Huodong/Countdown/Label", "00:01:30"}};
  for (const auto& [part, text] : shown) EXPECT_EQ(game.Column(kProductCards, part).at(0), text);

  game.Tap(Card("", kProductCards));
  EXPECT_TRUE(game.IsOpen(UI_RECHARGEGIFT));
  EXPECT_EQ(game.Text("Panel/Title"), "Starter pack");
}

}  // namespace

}  // namespace drossmere::headless
