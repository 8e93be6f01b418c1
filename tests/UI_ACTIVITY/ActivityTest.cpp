/*
 * Checks the activity list and the recharge rebate window. The list is built from the shared store
 * of events: a tab and a numbered detail for each shown activity, with a button that closes the
 * list and may open another screen. The rebate shows one tier of its table at a time, chosen by
 * the last tier taken and then by swipes. Both are closed and opened again after their data
 * changes, unless a test calls the update itself.
 */
#include "Config/Looks.h"
#include "UI/BuildShop/BuildShop.h"
#include "UI/CityMainUI/CityMain.h"
#include "UI/UI_ACTIVITY/Activity.h"
#include "UI/UI_CHANGE/Change.h"
#include "headless/engine/Touch.h"
#include "headless/state/Events.h"
#include "host/stores/DataHero.h"
#include "host/tables/Activities.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr const char* kTabs = "Panel/Tabs";

class ActivityTest : public GameTest {
 protected:
  // Starts from an empty store, so that tab numbers depend on the test's own activities alone.
  ActivityTest() { Store<Events>().activities.clear(); }

  static ActivityInfo& Run(ACTIVETYPE type, std::string button = "Go") {
    ActivityInfo& activity = Store<Events>().activities.emplace_back();
    activity.ActiveID = type;
    activity.Title = Join("Activity ", static_cast<int>(type));
    activity.Button = std::move(button);
    activity.Context = "Play and win.";
    // 3725 seconds are 3600 + 120 + 5, shown as "1h 2m 5s".
    activity.Timer.Start(3725);
    return activity;
  }

  void OpenList() {
    GameUI::closeUI(UI_ACTIVITY);
    GameUI::openUI(UI_ACTIVITY);
    game.Settle();
  }

  // Numbers start at 1 and are padded to two digits: (1, "Title") gives
  // "Panel/Details/Activity01/Title".
  static std::string Detail(int number, std::string_view part) {
    return Join("Panel/Details/Activity", ZeroPadded(number, 2), "/", part);
  }
};

TEST_F(ActivityTest, EachRunningActivityButGiftsHasATabWithItsDetail) {
  Run(ACTIVETYPE::ACTIVE_EXP);
  // The gift stands between the other two, so the tabs must be numbered by what is shown and not
  // by the place in the store.
  Run(ACTIVETYPE::ACTIVE_PAY).IsGiftActivity = true;
  Run(ACTIVETYPE::ACTIVE_SEVEN_DAY, "");
  OpenList();
  EXPECT_THAT(game.Column(kTabs, "Name"), ElementsAre("Event 1", "Event 2"));
  EXPECT_TRUE(game.IsChecked(Join(kTabs, "/Activity01")));
  EXPECT_TRUE(game.IsShown(Detail(1, "Title")));
  EXPECT_FALSE(game.IsShown(Detail(2, "Title")));
  EXPECT_EQ(game.Text(Detail(1, "Title")), "Activity 10001");
  EXPECT_EQ(game.Text(Detail(1, "Time")), "1h 2m 5s");
  EXPECT_THAT(game.Text(Detail(1, "Context")), HasSubstr("Play and win."));
  EXPECT_FALSE(game.IsShown(Detail(2, "Button")));

  game.Tap(Join(kTabs, "/Activity02"));
  EXPECT_FALSE(game.IsShown(Detail(1, "Title")));
  EXPECT_TRUE(game.IsShown(Detail(2, "Title")));

  // Only gift activities: nothing to show.
  Store<Events>().activities.erase(Store<Events>().activities.begin());
  Store<Events>().activities.pop_back();
  Get<Activity>().UpdateActivity();
  EXPECT_THAT(game.Rows(kTabs), IsEmpty());
}

TEST_F(ActivityTest, TheButtonsLeadWhereTheActivityIsPlayedAndAlwaysCloseTheList) {
  const std::pair<ACTIVETYPE, ScreenKey> cases[]{
      {ACTIVETYPE::ACTIVE_PAY, UI_SHOP},
      {ACTIVETYPE::ACTIVE_SHOP_OFF_SALE, UI_SHOP},
      {ACTIVETYPE::ACTIVE_DRAW, UI_ACTIVITY_ZHUANPAN},
  };
  for (const auto& [type, key] : cases) {
    Store<Events>().activities.clear();
    Run(type);
    OpenList();
    game.Tap(Detail(1, "Button"));
    EXPECT_FALSE(game.IsOpen(UI_ACTIVITY)) << static_cast<int>(type);
    EXPECT_TRUE(game.IsOpen(key)) << static_cast<int>(type);
    GameUI::closeUI(key);
    game.Settle();
  }
  Store<Events>().activities.clear();
  Run(ACTIVETYPE::ACTIVE_PAY);
  OpenList();
  game.Tap(Detail(1, "Button"));
  EXPECT_TRUE(game.IsChecked("Panel/LeftTable/Button_4")) << "the shop's recharge tab";
  GameUI::closeUI(UI_SHOP);

  // These types open no shop, but the tap closes the list just the same.
  for (const ACTIVETYPE type : {ACTIVETYPE::ACTIVE_RECHARGE, ACTIVETYPE::ACTIVE_SEVEN_DAY}) {
    Store<Events>().activities.clear();
    Run(type);
    OpenList();
    game.Tap(Detail(1, "Button"));
    EXPECT_FALSE(game.IsOpen(UI_ACTIVITY));
    EXPECT_FALSE(game.IsOpen(UI_SHOP));
  }
}

TEST_F(ActivityTest, AWheelActivityPreviewsItsPrizesAtTheirSlots) {
  ActivityInfo& draw = Run(ACTIVETYPE::ACTIVE_DRAW);
  EditRow<ItemRow>(901).Image = "crate";
  EditRow<ItemRow>(Common::ZHUANLUN_CORPS_ID_MIN).Image = "riflemen";
  // An id from ZHUANLUN_CORPS_ID_MIN is drawn with the two corps pictures in place of the item
  // icon. The order of the values decides the slot, so the corps takes the second position and
  // rotation.
  draw.Values = {{901, 2}, {Common::ZHUANLUN_CORPS_ID_MIN, 1}};
  OpenList();
  const std::string items = Detail(1, "Preview/Items");
  const Strings cells = game.Rows(items);
  ASSERT_EQ(cells.size(), 2U);
  const std::string corps = Join(items, "/", cells[1]);
  EXPECT_EQ(game.LookOf(corps).position.x, 135);
  EXPECT_EQ(game.LookOf(corps).rotation.z, -37.5);
  EXPECT_EQ(game.Picture(corps + "/IconCorp"), "riflemen");
  EXPECT_EQ(game.Picture(corps + "/CorpsBg"), "riflemen");
  EXPECT_FALSE(game.IsShown(corps + "/Icon"));
  EXPECT_EQ(game.Picture(Join(items, "/", cells[0], "/Icon")), "crate");
}

/// Three tiers: 100 for 50, 300 for 100, 1000 for 500.
class ChangeTest : public GameTest {
 protected:
  ChangeTest() {
    Table<RechargeActiveRow>().Clear();
    const int tiers[][2]{{100, 50}, {300, 100}, {1000, 500}};
    for (int tier = 1; tier <= 3; ++tier) {
      RechargeActiveRow& row = EditRow<RechargeActiveRow>(tier);
      row.clac = tiers[tier - 1][0];
      row.worth = tiers[tier - 1][1];
      row.rewards = {{103, tier}};
    }
    Store<Events>().rebateIsOpen = true;
    // CurReward is the last tier taken, 0 for none. A total of 400 reaches the tiers of 100 and
    // 300 but not that of 1000.
    rebate.CurReward = 0;
    rebate.TotalNum = 400;
  }

  void OpenRebate() {
    GameUI::closeUI(UI_CHANGE);
    GameUI::openUI(UI_CHANGE);
    game.Settle();
  }

  // A negative x turns to the next tier and a positive one to the previous.
  void Swipe(double x) { game.Drag("Panel/Tier", x, 0); }

  bool Claimable() const { return game.IsShown("Panel/Tier/Claim"); }
  bool Rechargeable() const { return game.IsShown("Panel/Tier/Recharge"); }

  ActiveAttribute& rebate = ActiveAttribute::Instance();
};

TEST_F(ChangeTest, TheWorthIsRoundedToTwoPlacesFromItsExactValue) {
  OpenRebate();
  RechargeActiveRow& row = EditRow<RechargeActiveRow>(1);
  for (const int clac : {3, 8, 160, 999}) {
    row.clac = clac;
    // Small amounts are tried with every worth up to twice the amount, the larger ones in steps of
    // 7 to keep the loop short.
    for (int worth = 0; worth <= 2 * clac; worth += clac < 100 ? 1 : 7) {
      row.worth = worth;
      Get<Change>().Init(0, 1);
      // The percentage (worth + clac) / clac in hundredths, rounded half up in whole numbers so
      // that no floating point error enters the expected value. For 7 on 160 it is 3340160 / 320 =
      // 10438, or 104.38, where the exact value is 104.375.
      const std::int64_t hundredths = ((std::int64_t{worth} + clac) * 20000 + clac) / (2 * clac);
      ASSERT_THAT(game.Text("Panel/Tier/Text"),
                  HasSubstr(Join(NumberText(static_cast<double>(hundredths) / 100), "%")))
          << worth << " on " << clac;
    }
  }
}

TEST_F(ChangeTest, TiersAreShownOneAtATimeAndClaimedOnlyInOrder) {
  OpenRebate();
  EXPECT_EQ(game.Text("Panel/Tier/Bar/Label"), "400/100");
  EXPECT_THAT(game.Text("Panel/Tier/Text"), HasSubstr("150%"));
  EXPECT_TRUE(Claimable());
  EXPECT_FALSE(Rechargeable());

  Swipe(-30);
  EXPECT_THAT(game.Text("Panel/Tier/Text"), HasSubstr("133.33%"));
  EXPECT_TRUE(Claimable());
  // The second tier is reached and shows its button, but the first has not been taken yet, so the
  // tap gives a prompt and no request.
  game.Tap("Panel/Tier/Claim");
  EXPECT_THAT(game.Prompts(), ElementsAre(HasSubstr("110219")));
  EXPECT_THAT(game.Requests(), IsEmpty());

  Swipe(-30);
  EXPECT_EQ(game.Text("Panel/Tier/Bar/Label"), "400/1000");
  EXPECT_FALSE(Claimable());
  EXPECT_TRUE(Rechargeable());
  Swipe(-30);
  EXPECT_EQ(game.Text("Panel/Tier/Bar/Label"), "400/1000") << "no tier after the last";

  // Two swipes lead from the third tier back to the first. The swipe past the end must not have
  // counted, or the first tier would not be reached.
  Swipe(30);
  Swipe(30);
  game.Tap("Panel/Tier/Claim");
  EXPECT_THAT(game.Requests(), ElementsAre("GetReward(1)"));
  EXPECT_EQ(rebate.CurReward, 1);
  EXPECT_EQ(DataItem::GetItemCount(103) >= 1, true);
  EXPECT_THAT(game.Text("Panel/Tier/Text"), HasSubstr("133.33%")) << "the host shows the next";
}

TEST_F(ChangeTest, AFirstSmallDragLocksPagingUntilThePressEnds) {
  OpenRebate();
  const Object area = game.Find("Panel/Tier");
  Touch::Press(area, true);
  // The first movement of a press decides. After 5 the later 40 is ignored, though a fresh press
  // with 40 turns the page.
  Touch::Drag(area, -5, 0);
  Touch::Drag(area, -40, 0);
  Touch::Press(area, false);
  EXPECT_EQ(game.Text("Panel/Tier/Bar/Label"), "400/100");
  Swipe(-40);
  EXPECT_EQ(game.Text("Panel/Tier/Bar/Label"), "400/300");
}

TEST_F(ChangeTest, TakenTiersAndATakenTableShowNoButtons) {
  rebate.CurReward = 1;
  OpenRebate();
  // The window opens at the tier after the last one taken, so the taken tier is one swipe back.
  Swipe(30);
  EXPECT_EQ(game.Text("Panel/Tier/Bar/Label"), "400/100");
  EXPECT_FALSE(Claimable());
  EXPECT_FALSE(Rechargeable());

  // With all three taken the window stays on the last tier. Its total of 400 is short of 1000, yet
  // being taken also hides the recharge button.
  rebate.CurReward = 3;
  OpenRebate();
  EXPECT_EQ(game.Text("Panel/Tier/Bar/Label"), "400/1000");
  EXPECT_FALSE(Claimable());
  EXPECT_FALSE(Rechargeable());

  // Without any rows the window must still open and close.
  Table<RechargeActiveRow>().Clear();
  OpenRebate();
  game.Tap("Panel/Bg/Close");
  EXPECT_THAT(game.Requests(), IsEmpty());
}

TEST_F(ChangeTest, GoingToRechargeClosesTheRebateAndTurnsTheShopToGold) {
  rebate.TotalNum = 0;
  OpenRebate();
  game.Tap("Panel/Tier/Recharge");
  EXPECT_FALSE(game.IsOpen(UI_CHANGE));
  EXPECT_TRUE(game.IsChecked("Panel/LeftTable/Button_4"));
}

TEST_F(ChangeTest, HeroRewardsComeFirstAndTheArrowFollowsTheCells) {
  EditRow<ItemRow>(201).Quality = 4;
  RechargeActiveRow& row = EditRow<RechargeActiveRow>(1);
  // The first entry belongs to a hero the player has. The one for hero 999 adds no cell, which
  // leaves 1 + 3 = 4.
  row.rewardsbyhero = {{DataHero::Instance().GetHeroInfo()->TableId, 201, 1}, {999, 202, 1}};
  row.rewards = {{103, 1}, {104, 2}, {105, 3}};
  OpenRebate();
  EXPECT_THAT(game.Column("Panel/Tier/Rewards/Panel/Grid", "Num"),
              ElementsAre("x1", "x1", "x2", "x3"));
  EXPECT_EQ(game.LookOf("Panel/Tier/Rewards/Panel/Grid/Cell[1]/Bg").color, QualityColor(4));
  EXPECT_EQ(game.LookOf("Panel/Tier/Rewards/Panel/Grid/Cell[2]/Bg").color,
            game.LookOf("Panel/Cell/Bg").color)
      << "only the hero's rewards take their quality's colour";
  EXPECT_FALSE(game.IsShown("Panel/Tier/Rewards/Arrow"));
  // Four cells fit without the arrow; the fifth brings it up.
  row.rewards.push_back({106, 1});
  OpenRebate();
  EXPECT_TRUE(game.IsShown("Panel/Tier/Rewards/Arrow"));
  // Without heroes the hero's cell is gone and the four common rewards remain in their own order.
  DataHero::Instance().Heros.clear();
  OpenRebate();
  EXPECT_THAT(game.Column("Panel/Tier/Rewards/Panel/Grid", "Num"),
              ElementsAre("x1", "x2", "x3", "x1"));
}

TEST_F(ChangeTest, TheHubClosesTheRebateOnceItHasEnded) {
  // The hub has to be open, since its own check is what closes the rebate.
  GameUI::openUI(CITY_MAIN);
  OpenRebate();
  Store<Events>().rebateIsOpen = false;
  Get<CityMain>().CheckActive();
  EXPECT_FALSE(game.IsOpen(UI_CHANGE));
}

}  // namespace

}  // namespace drossmere::headless
