/*
 * Sets up table rows and stores, opens the shop window on a tab, taps widgets by their path, and
 * then checks labels, card names and the requests that were sent. The fixture withholds the
 * building kinds already in the table and puts one kind on sale, so that the tests know which
 * cards can appear. Work handed to the main loop or to an animation needs Settle() or Wait()
 * before its result is read.
 */
#include "UI/CityMainUI/CityMain.h"
#include "headless/state/City.h"
#include "host/QFGame.h"
#include "host/tables/Construction.h"
#include "tests/BuildShop/ShopTest.h"

namespace drossmere::headless {

namespace {

constexpr int kHeadquarters = 100;
constexpr int kKind = 77;
constexpr const char* kCard = "Panel/Tables/Basic/Panel/Grid/Build77";
constexpr const char* kBanner = "Panel/PlanPanel";

using Conditions = std::vector<Int3>;

// The middle number says whose level is required: 0 stands for the player's, kHeadquarters for
// that of the main building.
Int3 PlayerLevel(int level) { return {0, 0, level}; }
Int3 HeadquartersLevel(int level) { return {0, kHeadquarters, level}; }

/// The only building on sale is a basic one for 1000 coins, of which two are allowed.
class BuildShopTest : public ShopTest {
 protected:
  BuildShopTest() {
    player.Level = 10;
    FindBuilding(BUILDTYPE::MainCity)->Level = 2;
    // Withholds just the rows that exist at this point, so it has to run before Sell() edits the
    // row of the kind on sale.
    for (const BuildingRow& kind : Table<BuildingRow>().Datas()) {
      shop.withheldBuildings.insert(kind.index);
    }
    Sell(kKind, 1, {{}, {}});
  }

  // The limit has one entry for each copy that may be built, with the conditions for that copy:
  // {{}, {}} allows two copies without conditions. An empty limit writes no limit row, which
  // leaves the kind on sale; a row with empty Arrays allows no copy at all.
  static void Sell(int kind, int shopType, std::vector<Conditions> limit) {
    EditRow<BuildingRow>(kind).BuildText = "Keeps watch.";
    EditRow<BuildingRow>(kind).ShopType = shopType;
    Site(kind).Name = "Tower";
    Site(kind).NeedResource = {{ITEM_ID::MONEY, 1000}};
    if (!limit.empty()) EditRow<BuildNumLimitRow>(kind).Arrays = std::move(limit);
  }

  static BuildingLevelRow& Site(int kind, int level = 0) {
    return EditRow<BuildingLevelRow>(LevelRowId(kind, level));
  }

  static std::string Part(std::string_view path) { return Join(kCard, "/", path); }
};

TEST_F(BuildShopTest, TheCoinCounterLeadsToTheGoodsAndAPlainOpeningToTheBasicTab) {
  Listed(11, 5);
  game.Tap("ResourceInfo/Panel/Money");
  EXPECT_TRUE(game.IsChecked(Button(kGoods)));
  EXPECT_THAT(game.Rows(kGoodsCards), ElementsAre("ItemGoods_20000000011"));
  EXPECT_FALSE(game.IsShown(Button(kBasic) + "/Num"));

  // A link to the tab that is shown fills it again.
  Listed(12, 5);
  GameUI::openUI(UI_SHOP);
  QFGame::MainLooper(1, [] { CityMain::OnOpenProp_impl(CityMain::ShopTab::Prop); });
  game.Settle();
  EXPECT_EQ(game.Rows(kGoodsCards).size(), 2U);

  GameUI::openUI(UI_SHOP);
  game.Settle();
  EXPECT_TRUE(game.IsShown(kCard));
  EXPECT_EQ(game.Text(Button(kBasic) + "/Num/Label"), "2");
  EXPECT_FALSE(game.IsShown(Button(kMilitary) + "/Num"));
}

TEST_F(BuildShopTest, ABuildingIsPricedAfterBuffsAndPlacedOnceTheShortfallIsBought) {
  // The buffs are percentages taken off: 1000 coins less 10% are 900, and 200 seconds less 25% are
  // 150, shown as 2m 30s.
  SetBuff(PASSIVEBUFF_TYPE::BUILD_CREATE_MONEY, 10);
  SetBuff(PASSIVEBUFF_TYPE::BUILD_CREATE_TIME, 25);
  Site(kKind).UpgradeTimer = 200;
  SetItem(ITEM_ID::MONEY, 1200);
  game.Cause("select 1");
  OpenOn(kBasic);
  EXPECT_EQ(game.Text("Panel/SelfInfo/Money/Label"), "1,200");
  EXPECT_EQ(game.Text("Panel/SelfInfo/Glod/Label"), "1000");
  EXPECT_EQ(game.Text(Part("timerLabel")), "2m 30s");
  EXPECT_EQ(game.Text(Part("buildNum")), "0/2");
  EXPECT_EQ(game.Text(Part("Money/countLabel")), "900");
  EXPECT_EQ(game.LookOf(Part("buildImage")).color, kWhite);
  EXPECT_FALSE(game.IsShown(Part("warning")));

  game.Tap(Part("Hint/item"));
  EXPECT_EQ(game.Text("UI_BUILDTIPS:Panel/Text"), "Keeps watch.");
  game.Back();

  // One coin short of 900 turns the price red on the open card. The tap sends nothing until the
  // missing coin is bought, and the building then takes all 900, which leaves 0.
  SetItem(ITEM_ID::MONEY, 899);
  EXPECT_EQ(game.Text(Part("Money/countLabel")), "[ff0000]900");
  game.Tap(kCard);
  EXPECT_THAT(game.Requests(), IsEmpty());
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre("CreateBuild(77)"));
  EXPECT_FALSE(game.IsOpen(UI_SHOP));
  EXPECT_FALSE(game.IsOpen(UI_WORKING));
  EXPECT_EQ(TableManager::GetBuildCountByTableId(kKind), 1);
  EXPECT_EQ(player.Money(), 0);
}

TEST_F(BuildShopTest, AFreeBuildingNeverShowsAPriceAndCountsAsPaid) {
  // A resource id of 0 means that there is no price, whatever the amount beside it.
  Site(kKind).NeedResource = {{0, 500}};
  OpenOn(kBasic);
  SetItem(ITEM_ID::MONEY, 0);
  EXPECT_EQ(game.Text(Part("Money/countLabel")), "");
  HoldAnswers();
  game.Tap(kCard);
  EXPECT_THAT(game.Requests(), ElementsAre("CreateBuild(77)"));
}

TEST_F(BuildShopTest, ACardAtItsLimitSaysWhyAndBuildsNothing) {
  const struct {
    std::vector<Conditions> limit;
    int owned;
    std::string warning;
    Strings prompts;
  } cases[]{
      {{{PlayerLevel(11), HeadquartersLevel(3)}}, 0, "Needs player level 11", {"3(11, )"}},
      {{{PlayerLevel(10), HeadquartersLevel(3)}}, 0, "Needs headquarters level 3", {"5"}},
      {{}, 0, "No more can be built", {}},
      {{{}, {PlayerLevel(12)}}, 1, "Needs player level 12", {"2"}},
      {{{}, {}}, 2, "No more can be built", {"2"}},
  };
  // The number owned picks the entry that counts: with one owned the second entry asks for level
  // 12, and with two owned there is no third. Within an entry the first unmet condition is named,
  // here against player level 10 and headquarters level 2. Buildings are added and never removed
  // between cases, so the cases must stay in rising order of owned.
  for (const auto& [limit, owned, warning, prompts] : cases) {
    SCOPED_TRACE(Join(warning, " with ", owned));
    EditRow<BuildNumLimitRow>(kKind).Arrays = limit;
    while (TableManager::GetBuildCountByTableId(kKind) < owned) AddBuilding(kKind);
    OpenOn(kBasic);
    EXPECT_THAT(game.Column(kBasicCards, "warning"), ElementsAre(warning));
    EXPECT_FALSE(game.IsShown(Part("Money")));
    EXPECT_NE(game.LookOf(Part("buildImage")).color, kWhite);
    game.Tap(kCard);
    EXPECT_EQ(game.Prompts(), prompts);
    EXPECT_THAT(game.Requests(), IsEmpty());
  }
}

TEST_F(BuildShopTest, MilitaryCardsSortByLevelAndLeaveOutWhatCannotBeHad) {
  // Card names carry the required level in two digits, 00 without a limit row. Kind 74 is left out
  // because its one copy is owned, and 75 because it has a shop type but nothing else that Sell()
  // fills in.
  Sell(71, 2, {{PlayerLevel(12)}});
  Sell(72, 2, {{PlayerLevel(5)}});
  Sell(73, 2, {});
  Sell(74, 2, {{PlayerLevel(1)}});
  AddBuilding(74);
  EditRow<BuildingRow>(75).ShopType = 2;
  OpenOn(kMilitary);
  EXPECT_THAT(game.Rows(kMilitaryCards), ElementsAre("Build_00_73", "Build_05_72", "Build_12_71"));
  EXPECT_FALSE(game.Widget<ScrollState>("Panel/Tables/Military/Panel").scrolls);

  Sell(76, 2, {});
  OpenOn(kMilitary);
  EXPECT_TRUE(game.Widget<ScrollState>("Panel/Tables/Military/Panel").scrolls);
}

TEST_F(BuildShopTest, QueuesAreOfferedOnlyBelowTheMostThatCanBeOwned) {
  EditRow<BuildingRow>(kKind).Type = BUILDTYPE::Queue;
  // The queue card takes its name from the level row that matches the number owned. Queue goods on
  // the list get no cards of their own; the one card for them is ItemGoods_0.
  for (int id = 1; id <= 10; ++id) {
    Site(kKind, id).Name = Join("Hut ", id);
    Listed(id, 10);
  }
  for (const int owned : {Common::maxQueue - 1, Common::maxQueue, Common::maxQueue + 1}) {
    SCOPED_TRACE(owned);
    SetQueues(owned);
    const bool isOffered = owned < Common::maxQueue;
    OpenOn(kBasic);
    EXPECT_EQ(game.Column(kBasicCards, "nameLabel"),
              isOffered ? Strings{Join("Hut ", owned)} : Strings{});
    game.Tap(Button(kGoods));
    EXPECT_EQ(game.Rows(kGoodsCards), isOffered ? Strings{"ItemGoods_0"} : Strings{});
  }

  SetQueues(1);
  Table<CommodityRow>().Clear();
  OpenOn(kGoods);
  EXPECT_THAT(game.Rows(kGoodsCards), IsEmpty());
}

TEST_F(BuildShopTest, GoodsStandAsQueueThenDiscountsThenLimitedSalesThenTheRest) {
  // Owning QUEUE_SIZE queues makes goods 1 the next queue. In the other names a leading 0 marks a
  // discount, 1 a limited sale and 2 the rest, so goods 14, which are in both sales, stand with
  // the discounts. Ten-digit padding keeps sort 9 before sort 100.
  SetQueues(Common::QUEUE_SIZE);
  Listed(11, 5).Sort = 100;
  Listed(12, 5).Sort = 9;
  Listed(13, 5);
  Listed(14, 5);
  Row(1, 5);
  Run(ACTIVETYPE::ACTIVE_SHOP_OFF_SALE, {{14, 50}});
  Run(ACTIVETYPE::ACTIVE_LIMITED_SALE, {{13, 2}, {14, 2}});
  OpenOn(kGoods);
  EXPECT_THAT(game.Rows(kGoodsCards),
              ElementsAre("ItemGoods_0", "ItemGoods_00000000014", "ItemGoods_10000000013",
                          "ItemGoods_20000000009", "ItemGoods_20000000100"));
}

TEST_F(BuildShopTest, TheRechargeTabLeavesOutMonthCardsAndItsLinkOnlyRenewsTheBanner) {
  Product("Vault");
  Product(Join("a.", Common::MONTH_CARD_NAME, ".30"));
  Product("Bag");
  CounterOf(Counter::RechargesMade).count = 0;
  GameUI::openUI(UI_SHOP);
  QFGame::MainLooper(1, [] { CityMain::OnOpenProp_impl(CityMain::ShopTab::Recharge); });
  game.Settle();
  EXPECT_THAT(game.Column(kProductCards, "nameLabel"), ElementsAre("Vault", "Bag"));
  EXPECT_TRUE(game.IsShown(kBanner));

  // With the list emptied, the old cards staying in place prove that the link does not fill the
  // tab again.
  shop.products.clear();
  CounterOf(Counter::RechargesMade).count = 1;
  Get<BuildShop>().OnOpenRecharge();
  EXPECT_THAT(game.Rows(kProductCards), ElementsAre("Item000000", "Item000001"));
  EXPECT_FALSE(game.IsShown(kBanner));
}

TEST_F(BuildShopTest, TheBannerFliesOffOnceAndReturnsWithItsTab) {
  CounterOf(Counter::RechargesMade).count = 0;
  OpenOn(kRecharge);
  // The second tap must not start another flight. Each pass ends with Air at the same position,
  // and returning to the tab shows the banner again, so both passes run alike.
  for (int flight = 0; flight < 2; ++flight) {
    game.Tap("Panel/PlanPanel/Collider");
    game.Wait(0.6);
    game.Tap("Panel/PlanPanel/Collider");
    game.Wait(0.5);
    EXPECT_FALSE(game.IsShown(kBanner));
    EXPECT_EQ(game.LookOf("Panel/PlanPanel/Air").position, Vector3(0, 0, -15));
    game.Tap(Button(kGoods));
    game.Tap(Button(kRecharge));
  }
  for (const Tab other : {kBasic, kMilitary, kGoods}) {
    game.Tap(Button(kRecharge));
    EXPECT_TRUE(game.IsShown(kBanner));
    game.Tap(Button(other));
    EXPECT_FALSE(game.IsShown(kBanner));
  }
}

}  // namespace

}  // namespace drossmere::headless
