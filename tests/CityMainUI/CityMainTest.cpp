/*
 * Exercises the city hub: which buttons a player sees and what they open, how counters and badges
 * follow the stores, and how the hub changes on a visit. Most tests edit a store and then either
 * refresh the living hub with UpdatePlayerInfo or build a new one with Reload. The choice matters,
 * because some parts are read only when the hub is made and keep their old look through a refresh.
 * Logged errors and prompts are emptied by reading them, so each check covers what came after the
 * last.
 */
#include <algorithm>

#include "Layer.h"
#include "UI/CityMainUI/CityMain.h"
#include "headless/services/Device.h"
#include "headless/state/City.h"
#include "headless/state/Events.h"
#include "headless/state/Settings.h"
#include "headless/state/Units.h"
#include "host/stores/DataLegion.h"
#include "host/stores/DataSeekHelp.h"
#include "host/stores/LegionWarAttribute.h"
#include "host/stores/ValueAttribute.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr const char* kLeft = "ButtonTable/Bottom/Left/Grid";
constexpr const char* kWar = "Chat/Panel/Grid/4_LegionWar/Button";

class CityMainTest : public GameTest {
 protected:
  // Makes a new hub from the present stores, unlike UpdatePlayerInfo, which refreshes the one that
  // is shown.
  void Reload() { game.Show(CITY_MAIN); }

  /// Leaves the city one building, which stores that many coins.
  static void SetCoinCap(int cap) {
    auto& buildings = Store<City>().buildings;
    // Keeps the first building, so the store must hold at least one. The cap is written to the
    // table row of its level and reaches each building that uses this row.
    buildings.resize(1);
    EditRow<BuildingLevelRow>(buildings[0]->DataBase()->index).MaxStore = {ITEM_ID::MONEY, cap};
  }

  /// Takes the log's line about a screen that is not built yet.
  void ExpectOpened(ScreenKey key) {
    EXPECT_TRUE(game.IsOpen(key)) << key.name;
    const auto registry = Layer::Registry();
    // A screen without a registry list still counts as open but logs one error. That line is
    // expected here, so that it does not turn up in a later check of the log.
    const bool built = std::any_of(registry.begin(), registry.end(),
                                   [key](const RegistryList& list) { return list.key == key; });
    if (!built) {
      EXPECT_THAT(game.Errors(), ElementsAre(Join("registry: ", key.name, " has no list")));
    }
    // Closes the screen again, so a loop over several buttons starts each turn from the hub.
    GameUI::closeUI(key);
  }

  CityMain& hub = Get<CityMain>();
};

TEST_F(CityMainTest, ButtonsAppearByLevelInTheTablesOrder) {
  player.Level = 3;
  Reload();
  // Item_02 and Item_06 are missing at level 3. They appear below after the level rises, at their
  // places in the table and not at the end.
  EXPECT_THAT(game.Rows(kLeft),
              ElementsAre("Item_01", "Item_03", "Item_04", "Item_05", "Item_07", "Item_08"));
  EXPECT_THAT(game.Rows("ButtonTable/Right/Grid"), ElementsAre("Item_09", "Item_11"));
  EXPECT_FALSE(game.IsShown("Chat/Panel/Grid/3_HeroPath"));

  player.Level = Common::HEROPATH_OPEN_LEVEL;
  hub.UpdatePlayerInfo();
  // The second refresh must add nothing: a button made twice would show up in the column below.
  hub.UpdatePlayerInfo();
  EXPECT_THAT(
      game.Column(kLeft, "Button/Label"),
      ElementsAre("Shop", "Heroes", "Bag", "Mail", "Rankings", "Rewards", "Rewards", "VIP3"));
  EXPECT_TRUE(game.IsShown("ButtonTable/Right/Grid/Item_10"));
  EXPECT_TRUE(game.IsShown("Chat/Panel/Grid/3_HeroPath"));
  // The arrow was set while the player was at level 3, and a refresh leaves it alone. It is gone
  // below, once Reload has made the button anew at the higher level.
  EXPECT_TRUE(game.IsShown("ButtonTable/Right/Grid/Item_11/TaskHint/Arrow"))
      << "as when it was made";

  Store<Settings>().isAppStore = true;
  Reload();
  EXPECT_THAT(game.Rows(kLeft), Not(Contains("Item_07")));
  EXPECT_FALSE(game.IsShown("ButtonTable/Right/Grid/Item_11/TaskHint/Arrow"));
}

TEST_F(CityMainTest, EachButtonOpensItsScreen) {
  const std::pair<std::string, ScreenKey> cases[]{
      {Join(kLeft, "/Item_02/Button"), UI_HERO},
      {Join(kLeft, "/Item_03/Button"), UI_ITEMBAG},
      {Join(kLeft, "/Item_04/Button"), UI_ANCHOR},
      {Join(kLeft, "/Item_05/Button"), UI_RANKING},
      {Join(kLeft, "/Item_06/Button"), UI_REWARD},
      {Join(kLeft, "/Item_07/Button"), UI_MONEY_BOX},
      {Join(kLeft, "/Item_08/Button"), UI_VIP},
      {"ButtonTable/Right/Grid/Item_11/Button", UI_TASK},
      {"ResourceInfo/Panel/Gold", UI_SHOPRECHARGE},
      {"Chat/Panel/Grid/0_chat/Button", UI_CHAT},
      {"ButtonTable/Right/SeekHelp", UI_SEEKHELP},
      {"Fanli/Panel/Huodong/Button", UI_ACTIVITY},
      {"Chat/Panel/Grid/2_GongGao/Button", UI_NOTICE}};
  // Read before the loop, because its last case opens the notices, which removes this mark.
  EXPECT_TRUE(game.IsShown("Chat/Panel/Grid/2_GongGao/Button/Num"));
  for (const auto& [path, key] : cases) {
    game.Tap(path);
    ExpectOpened(key);
  }
  EXPECT_FALSE(game.IsShown("Chat/Panel/Grid/2_GongGao/Button/Num"));
}

TEST_F(CityMainTest, CountersFollowTheStoresButTheCapLabelDoesNot) {
  SetCoinCap(8000);
  SetItem(ITEM_ID::MONEY, 2000);
  SetItem(ITEM_ID::GOLD, 10);
  Reload();
  EXPECT_EQ(game.Text("ResourceInfo/Panel/Gold/Number"), "10");
  // 2000 of 8000 coins fill a quarter of the bar.
  EXPECT_EQ(game.Fill("ResourceInfo/Panel/Money/Bar"), 0.25);

  SetCoinCap(4000);
  SetItem(ITEM_ID::MONEY, 3000);
  SetItem(ITEM_ID::GOLD, 110);
  // Half a second is the middle of the count: gold goes from 10 to 110 and shows 10 + 50 = 60,
  // while the coins show their new number already.
  game.Wait(0.5);
  EXPECT_EQ(game.Text("ResourceInfo/Panel/Money/Number"), "3,000");
  EXPECT_EQ(game.Text("ResourceInfo/Panel/Gold/Number"), "60");
  game.Wait(0.5);
  // The bar uses the new cap, 3000 / 4000 = 0.75, but the label beside it keeps the 8,000 from
  // when the hub was made.
  EXPECT_EQ(game.Fill("ResourceInfo/Panel/Money/Bar"), 0.75);
  EXPECT_EQ(game.Text("ResourceInfo/Panel/Money/shangxian"), "of 8,000");

  // No share can be worked out for a cap of 0, so the bar keeps its last value.
  SetCoinCap(0);
  SetItem(ITEM_ID::MONEY, 1);
  game.Wait(1);
  EXPECT_EQ(game.Fill("ResourceInfo/Panel/Money/Bar"), 0.75);
}

TEST_F(CityMainTest, TheHostsCallsFollowChangesOfState) {
  Store<Army>().troops = {{10000, {.owned = 7}}};
  CounterOf(Counter::Population).max = 50;
  // The label tells the free queues, not the busy ones: 3 - 1 = 2, shown as "2/3".
  CounterOf(Counter::BuildQueues) = {.count = 1, .max = 3};
  player.TotalFight = 777;
  player.VipLevel = 0;
  Store<Events>() = {};
  DataSeekHelp::Instance() = {};
  GameUI::openUI(UI_CHANGE);
  // Empties the log of anything that opening UI_CHANGE wrote.
  game.Errors();
  // This one call has to bring all the edits above to the screen, without Reload or
  // UpdatePlayerInfo, and close UI_CHANGE too.
  AnnounceStateChange();

  EXPECT_EQ(game.Text("Top/Panel/Grid/Worker/WorkerLabel"), "7/50");
  EXPECT_EQ(game.Text("Top/Panel/Grid/Vit/Vit_label"), "2/3");
  EXPECT_TRUE(game.TweenOf("Top/Panel/Grid/Worker/Icon", TweenKind::Animation));
  EXPECT_TRUE(game.TweenOf("PlayerInfo/Panel/Anim", TweenKind::Animation));
  EXPECT_TRUE(game.Widget<SpriteState>(Join(kLeft, "/Item_08/Button/Sprite")).gray);
  EXPECT_FALSE(game.IsShown("ButtonTable/Right/SeekHelp"));
  EXPECT_FALSE(game.IsShown("Fanli/Panel/Huodong/Button"));
  EXPECT_FALSE(game.IsOpen(UI_CHANGE));
  // The labels above are right at once, but the fight number is read after a second has passed.
  game.Wait(1);
  EXPECT_EQ(game.Text("PlayerInfo/Panel/Anim/ZhandouliNumber"), "777");
}

TEST_F(CityMainTest, ALevelWithoutAGoalHasAFullBar) {
  player.Exp = 25;
  // 25 of 100 gives 0.25. A goal of 0, a negative one or kInvalidInt32 gives no usable share, and
  // the bar is shown full.
  for (const auto& [goal, fill] : {std::pair{100, 0.25}, {0, 1}, {-5, 1}, {kInvalidInt32, 1}}) {
    EditRow<ExpRow>(player.Level).exp = goal;
    hub.UpdatePlayerInfo();
    EXPECT_EQ(game.Fill("PlayerInfo/Panel/Exp"), fill) << goal;
  }
}

TEST_F(CityMainTest, ARefreshBeforeTheStateHasArrivedOnlyLogs) {
  Store<Standing>().arrived = false;
  player.Name = "Other";
  hub.UpdatePlayerInfo();
  EXPECT_THAT(game.Errors(), ElementsAre("UpdatePlayerInfo 数据还未初始化"));
  // The refresh stops before it writes anything, so the name from the earlier state stays in
  // place.
  EXPECT_EQ(game.Text("PlayerInfo/Panel/Name"), "Halloran");
}

TEST_F(CityMainTest, LegionWarNeedsALegionAChannelALevelAndAnEndedCooldown) {
  DataLegion& legion = DataLegion::Instance();
  legion.Level = 2;
  // The cooldown runs during both taps, yet the first one tells about the level: the level is
  // checked before the cooldown.
  LegionWarAttribute::Instance().JoinLegionWarCD.Start(5);
  game.Tap(kWar);
  legion.Level = 3;
  game.Tap(kWar);
  EXPECT_THAT(game.Prompts(), ElementsAre("800004", "800009"));
  game.Wait(5);
  game.Tap(kWar);
  ExpectOpened(UI_LEGIONWAR);

  // A player in a legion sees the button on channel 2 but not on channel 3; without a legion it is
  // hidden.
  for (const auto& [id, channel, shown] : {std::tuple{1, 2, true}, {1, 3, false}, {0, 1, false}}) {
    legion.LegionId = id;
    Store<Settings>().channel = CHANNEL_TYPE{channel};
    hub.UpdatePlayerInfo();
    EXPECT_EQ(game.IsShown(kWar), shown);
  }
}

TEST_F(CityMainTest, BindingsOfAnEarlierHubEndWithIt) {
  // Counted with one hub alive. After two more hubs the number must be the same, or each would
  // leave its bindings behind to act on widgets that are gone.
  const std::size_t bindings = Host().bindings.Count();
  Reload();
  Reload();
  EXPECT_EQ(Host().bindings.Count(), bindings);
  ValueAttribute::Instance().CityShopValue.Set(4);
  EXPECT_EQ(game.Column(kLeft, "Button/Num/Label").front(), "4");
}

TEST_F(CityMainTest, AVisitShowsTheOtherPlayersCardUntilThePlayerGoesHome) {
  Neighbour& neighbour = Store<Neighbour>();
  neighbour.VisitiLegionLv = 0;
  // The second number picks the picture: hero 1 has one for 2 but none for 9, and 404 is no known
  // hero. The last two fall back to hero_unknown.
  neighbour.HeroDatas = {{"Brannock", 1, 2}, {"Brannock", 1, 9}, {"Brannock", 404, 0, 1500}};
  game.Cause("visit");
  // Selecting in the city is refused as a command while the player is a visitor.
  EXPECT_THROW(game.Cause("select 1"), CommandError);
  game.Tap("PlayerInfo/Panel/Head");
  EXPECT_FALSE(game.IsOpen(UI_PLAYER_INFO));
  EXPECT_EQ(game.Text("PlayerInfo/Panel/Name"), "Brannock");
  EXPECT_TRUE(game.IsShown("PlayerInfo/Panel/Flag"));
  EXPECT_FALSE(game.IsShown("Top/VisitLegion"));
  EXPECT_FALSE(game.IsShown("ResourceInfo"));
  EXPECT_THAT(game.Column("VisitHero/Panel/Grid", "Icon"),
              ElementsAre("hero_orlen_2", "hero_unknown", "hero_unknown"));
  // The hero without a table row still opens the sheet. Its title and the 1500 come from the
  // neighbour's data, and just the name stays empty.
  game.Tap("VisitHero/Panel/Grid/CopyItem[3]");
  EXPECT_EQ(game.Text("UI_RANKHEROINFO:Panel/Title"), "Brannock");
  EXPECT_EQ(game.Text("UI_RANKHEROINFO:Panel/Hp"), "1500");
  EXPECT_EQ(game.Text("UI_RANKHEROINFO:Panel/Name"), "") << "the hero has no row";
  game.Tap("UI_RANKHEROINFO:Panel/Close");

  game.Tap("GoHome/Button");
  EXPECT_EQ(game.Text("PlayerInfo/Panel/Name"), "Halloran");
  EXPECT_FALSE(game.IsShown("PlayerInfo/Panel/Flag"));
  EXPECT_FALSE(game.IsShown("VisitHero"));
}

TEST_F(CityMainTest, TheQuitDialogQuitsOnlyWhenTold) {
  game.Cause("quit");
  game.Tap("Panel/ExitBody/contiuebottom");
  EXPECT_THAT(game.PlatformCalls(), IsEmpty());
  // The dialog is asked for again, since the first answer was to go on playing.
  game.Cause("quit");
  game.Tap("Panel/ExitBody/exitbottom");
  EXPECT_THAT(game.PlatformCalls(), ElementsAre("exit()"));
}

}  // namespace

}  // namespace drossmere::headless
