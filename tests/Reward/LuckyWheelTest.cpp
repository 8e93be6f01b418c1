/*
 * Plays the lucky wheel and the secret box through simulated windows, taps and clock time, and
 * checks lights, sounds, prompts, requests and item counts. Wheel tests either call OnBeginAnim
 * with a slot and a count, which skips the begin request, or tap the start button so that the
 * request and its answer run first. Requests, Sounds and Prompts hand over what has gathered since
 * their last call and empty it, so a bare call to one of them discards earlier traffic before the
 * next check.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "UI/Reward/Reward_Time.h"
#include "UI/Reward/SecretBox.h"
#include "headless/state/Rewards.h"
#include "headless/state/Wheels.h"
#include "host/ClockManager.h"
#include "host/stores/DataReward.h"
#include "host/tables/Goods.h"
#include "host/tables/Rewards.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr int kChest = 781;
constexpr const char* kStart = "Panel/Time/Start";

/// Slot k of the wheel holds item 900 + k; slot 6 holds the secret chest.
class LuckyWheelTest : public GameTest {
 protected:
  // A tap on the start button is due from here on: the level is the lowest that opens the wheel's
  // tab, the day has turns left and no countdown runs.
  LuckyWheelTest() {
    player.Level = Common::LUCKY_LOTTERY_LEVEL;
    for (int slot = 1; slot <= 12; ++slot) {
      EditRow<ItemRow>(900 + slot).Name = Join("Prize ", slot);
      // Slot 3 pays item 903, for example. Row 906 gets a name too but stands on no slot, since
      // slot 6 pays item 781.
      EditRow<TimeRewardRow>(slot).TableId = slot == 6 ? kChest : 900 + slot;
    }
    rewards.TimeRewardIsOver = false;
    // Tests that need an answered turn put their own {slot, count} pairs here.
    Store<Wheels>().luckyTurns.clear();
    rewards.RewardOverTimeCallBack.Shutdown();
  }

  void OpenWheel() {
    GameUI::openUI(UI_REWARD);
    game.Settle();
    game.Tap("Panel/Tabs/Time");
  }

  /// The moves of the light, counted by their sound.
  int Moves() {
    // Taking the sounds empties the record, so a call counts the moves since the call before it.
    const Strings sounds = game.Sounds();
    return static_cast<int>(
        std::count_if(sounds.begin(), sounds.end(), [](const std::string& sound) {
          return sound.find("Art/Sound/choujiang") != std::string::npos;
        }));
  }

  bool IsLit(int slot) const {
    return game.IsShown(Join("Panel/Time/Wheel/Slots/", slot, "/Light"));
  }

  // Both references are bound before the constructor's body runs, which already uses rewards. The
  // wheel object outlives its window: tests also call it while the window is closed.
  Reward_Time& wheel = Get<Reward_Time>();
  DataReward& rewards = DataReward::Instance();
};

TEST_F(LuckyWheelTest, TheLightMakesSeventyOneMovesAndTheSlotsNumberAndStopsThere) {
  OpenWheel();
  EXPECT_EQ(game.Text("Panel/Time/Wheel/Slots/3/Name"), "Prize 3");
  // These are the two ends of the wheel. The light starts on slot 1, so 72 moves are six full laps
  // back to slot 1, and 83 are six laps and 11 moves more, to slot 12.
  for (const int slot : {1, 12}) {
    wheel.OnBeginAnim(slot, 5);
    EXPECT_FALSE(game.IsShown(kStart));
    EXPECT_TRUE(wheel.IsSpinning());
    EXPECT_EQ(Moves(), 1) << "slot 1 lights at once";
    game.Wait(5.95);
    EXPECT_EQ(Moves(), 71 + slot);
    EXPECT_TRUE(IsLit(slot));
    EXPECT_TRUE(game.IsShown(kStart));
    EXPECT_FALSE(wheel.IsSpinning());
    EXPECT_THAT(game.Requests(), ElementsAre("AskTimeRewardEnd()"));
    game.Wait(1);
    EXPECT_TRUE(game.IsOpen(UI_TIME_RESULT));
    EXPECT_FALSE(IsLit(slot)) << "put out with the prize";
    GameUI::closeUI(UI_TIME_RESULT);
    game.Settle();
  }
}

TEST_F(LuckyWheelTest, TheLightSpeedsUpThenSlowsToHalfASecondAMove) {
  OpenWheel();
  wheel.OnBeginAnim(1, 5);
  // Entry 0 is the start, when slot 1 lights, and entry n is the time of move n. A run to slot 1
  // has 72 moves, hence 73 entries.
  std::vector<double> moves{Time::time()};
  // Drops the sound of slot 1 lighting, which would otherwise count as move 1.
  game.Sounds();
  // The frame limit ends the loop if the light stalls, and the size check below then fails instead
  // of the test hanging.
  for (int frame = 0; frame < 500 && moves.size() < 73; ++frame) {
    game.Step();
    if (Moves() > 0) moves.push_back(Time::time());
  }
  ASSERT_EQ(moves.size(), 73U);
  // The light's timer runs at twice the clock and a move at speed s waits 1/s of it, so a move
  // takes 1/(2s) seconds, rounded up to whole frames of whatever host draws it.
  const double frame = Time::deltaTime();
  const auto gap = [&](std::size_t move) { return moves[move] - moves[move - 1]; };
  // With frames of 0.02 s, speed 15 needs 0.0333 s and so takes two frames, 0.04 s.
  const auto atSpeed = [&](int speed) { return std::ceil(1.0 / (2 * speed) / frame) * frame; };
  // The first move starts half-way, at speed 1.
  EXPECT_NEAR(gap(1), atSpeed(1) / 2, frame + 1e-9);
  EXPECT_NEAR(gap(20), atSpeed(15), 1e-9) << "the top speed, 15";
  EXPECT_NEAR(gap(71), atSpeed(1), frame + 1e-9);
  EXPECT_NEAR(gap(72), atSpeed(1), frame + 1e-9);
  EXPECT_LT(gap(70), atSpeed(1) - frame) << "still slowing";
}

TEST_F(LuckyWheelTest, ATapAsksForATurnOnlyWhenOneIsDue) {
  struct Case {
    int countdown;  // seconds to the next turn, 0 for none
    bool usedUp;    // the day's turns
    testing::Matcher<Strings> sent;
    testing::Matcher<Strings> told;
  };
  // A running countdown swallows the tap silently. Used-up turns give the prompt whether or not a
  // countdown runs, so they take precedence over it.
  const Case cases[] = {
      {60, false, IsEmpty(), IsEmpty()},
      {0, true, IsEmpty(), ElementsAre(HasSubstr("110304"))},
      {60, true, IsEmpty(), ElementsAre(HasSubstr("110304"))},
      {0, false, ElementsAre("AskTimeRewardBegin()"), IsEmpty()},
  };
  OpenWheel();
  // Only what the wheel asks is looked at here, not the turn that the server would give.
  HoldAnswers();
  for (const Case& c : cases) {
    SCOPED_TRACE(Join("next turn in ", c.countdown, " s", c.usedUp ? ", used up" : ""));
    rewards.RewardOverTimeCallBack.Shutdown();
    if (c.countdown > 0) rewards.RewardOverTimeCallBack.Start(c.countdown);
    rewards.TimeRewardIsOver = c.usedUp;
    game.Tap(kStart);
    EXPECT_THAT(game.Requests(), c.sent);
    EXPECT_THAT(game.Prompts(), c.told);
  }
}

TEST_F(LuckyWheelTest, TheDaysLastTurnEndsAndIsReportedThoughTheWheelGreys) {
  // One turn is left: slot 3 with seven pieces, so the prize is seven of item 903. Starting it
  // uses up the day at once, while the light still has to run.
  Store<Wheels>().luckyTurns = {{3, 7}};
  OpenWheel();
  game.Tap(kStart);
  // Takes the begin request out of the way, so that the end request stands alone below.
  game.Requests();
  EXPECT_TRUE(rewards.TimeRewardIsOver);
  EXPECT_TRUE(game.Widget<SpriteState>("Panel/Time/Wheel/Bg").gray);
  game.Wait(7);
  EXPECT_THAT(game.Requests(), ElementsAre("AskTimeRewardEnd()"));
  EXPECT_TRUE(game.IsOpen(UI_TIME_RESULT));
  EXPECT_EQ(DataItem::GetItemCount(903), 7);
  EXPECT_TRUE(rewards.RewardOverTimeCallBack.IsOver()) << "no next turn to count down to";
}

TEST_F(LuckyWheelTest, ANewDayBringsNewTurns) {
  // The first list is spent by the first tap; the second is what the new day refills it from.
  Store<Wheels>().luckyTurns = Store<Wheels>().luckyTurnsOfADay = {{3, 7}};
  OpenWheel();
  game.Tap(kStart);
  game.Wait(7);
  GameUI::closeUI(UI_TIME_RESULT);
  GameUI::closeUI(UI_REWARD);
  game.Settle();
  game.Cause("newday");
  game.Requests();
  OpenWheel();
  EXPECT_FALSE(game.Widget<SpriteState>("Panel/Time/Wheel/Bg").gray);
  game.Tap(kStart);
  EXPECT_THAT(game.Requests(), ElementsAre("AskTimeRewardBegin()"));
  EXPECT_TRUE(wheel.IsSpinning());
}

TEST_F(LuckyWheelTest, TheWindowStaysWhileTheLightRunsAndAClosedWheelStillShowsThePrize) {
  OpenWheel();
  wheel.OnBeginAnim(2, 1);
  game.Tap("Panel/Bg/Close");
  EXPECT_TRUE(game.IsOpen(UI_REWARD));
  game.Tap("Panel/Tabs/Login");
  EXPECT_FALSE(game.IsChecked("Panel/Tabs/Login"));
  game.Wait(7);

  // The prize of a turn shows though a new turn has begun, which keeps its own light.
  GameUI::closeUI(UI_TIME_RESULT);
  wheel.OnBeginAnim(4, 1);
  game.Wait(5.8);
  EXPECT_TRUE(IsLit(4));
  wheel.OnBeginAnim(9, 3);
  game.Wait(1);
  EXPECT_TRUE(game.IsOpen(UI_TIME_RESULT));
  // The finished turn on slot 4 has a count of 1; the turn just begun on slot 9 has 3.
  EXPECT_EQ(game.Text("Panel/Item/Number"), "x1");
  EXPECT_TRUE(wheel.IsSpinning());
  GameUI::closeUI(UI_TIME_RESULT);
  // Lets the turn on slot 9 run out, so that closing the window does not cut it short.
  game.Wait(6);
  GameUI::closeUI(UI_TIME_RESULT);

  GameUI::closeUI(UI_REWARD);
  game.Settle();
  game.Requests();
  // With the window closed no light runs: the end is requested at once and the prize follows about
  // a second later.
  wheel.OnBeginAnim(5, 2);
  EXPECT_THAT(game.Requests(), ElementsAre("AskTimeRewardEnd()"));
  EXPECT_FALSE(wheel.IsSpinning());
  game.Wait(1.1);
  EXPECT_TRUE(game.IsOpen(UI_TIME_RESULT));
}

TEST_F(LuckyWheelTest, AWindowClosedUnderARunningLightOpensAgainUnlocked) {
  OpenWheel();
  wheel.OnBeginAnim(7, 1);
  game.Wait(2);
  game.Requests();
  GameUI::closeUI(UI_REWARD);  // as a scene load does
  game.Settle();
  // The turn cut short is reported, and its prize shows.
  EXPECT_THAT(game.Requests(), ElementsAre("AskTimeRewardEnd()"));
  game.Wait(1.1);
  EXPECT_TRUE(game.IsOpen(UI_TIME_RESULT));
  GameUI::closeUI(UI_TIME_RESULT);
  OpenWheel();
  EXPECT_FALSE(wheel.IsSpinning());
  EXPECT_TRUE(game.IsShown(kStart));
  for (int slot = 1; slot <= 12; ++slot) EXPECT_FALSE(IsLit(slot)) << slot;
  // The tabs and the close button answer again, which they do not while a light runs.
  game.Tap("Panel/Tabs/Login");
  EXPECT_TRUE(game.IsChecked("Panel/Tabs/Login"));
  game.Tap("Panel/Bg/Close");
  EXPECT_FALSE(game.IsOpen(UI_REWARD));
}

TEST_F(LuckyWheelTest, TheChestOpensTheSecretBoxAndNoResult) {
  OpenWheel();
  wheel.OnBeginAnim(6, 1);
  game.Wait(7);
  EXPECT_TRUE(game.IsOpen(UI_SECRET_BOX));
  EXPECT_FALSE(game.IsOpen(UI_TIME_RESULT));
  EXPECT_THAT(game.Sounds(), Contains(HasSubstr("Art/Sound/bigprize")));
}

/// The luck key sells for 30 gold.
class SecretBoxTest : public GameTest {
 protected:
  // The sale table is emptied first, so row 60 is the one offer of a key. The player starts with
  // one chest and no key.
  SecretBoxTest() {
    Table<CommodityRow>().Clear();
    CommodityRow& key = EditRow<CommodityRow>(60);
    key.itemTableId = ITEM_ID::LUCK_KRY;
    key.Attr = {ITEM_ID::GOLD, 30};
    SetItem(ITEM_ID::LUCK_KRY, 0);
    SetItem(kChest, 1);
  }

  void OpenBox() {
    GameUI::openUI(UI_SECRET_BOX);
    game.Settle();
  }
};

TEST_F(SecretBoxTest, WithoutAKeyTheLuckChoicePaysItsPriceInGold) {
  SetItem(ITEM_ID::GOLD, 10);
  OpenBox();
  EXPECT_EQ(game.Text("Panel/Luck/Label"), "30");
  EXPECT_EQ(game.Picture("Panel/Luck/Icon"), TableManager::GetItemImageString(ITEM_ID::GOLD));
  game.Tap("Panel/Luck");
  EXPECT_THAT(game.Prompts(), ElementsAre(HasSubstr("110001")));
  EXPECT_THAT(game.Requests(), IsEmpty());
  EXPECT_TRUE(game.IsOpen(UI_SECRET_BOX));

  // Exactly the price is enough.
  SetItem(ITEM_ID::GOLD, 30);
  game.Tap("Panel/Luck");
  EXPECT_THAT(game.Requests(), ElementsAre("AskOpenReward(2)"));
  EXPECT_FALSE(game.IsOpen(UI_SECRET_BOX));
}

TEST_F(SecretBoxTest, WithKeysTheLuckChoiceTakesOneAndTheNormalChoiceAlwaysOpens) {
  SetItem(ITEM_ID::LUCK_KRY, 2);
  SetItem(ITEM_ID::GOLD, 0);
  OpenBox();
  EXPECT_EQ(game.Text("Panel/Luck/Label"), "1");
  game.Tap("Panel/Luck");
  EXPECT_THAT(game.Requests(), ElementsAre("AskOpenReward(2)"));
  EXPECT_EQ(DataItem::GetItemCount(ITEM_ID::LUCK_KRY), 1);

  // The luck choice closed the box, so it is opened again. The request carries 1 for the normal
  // choice and 2 for the luck choice.
  OpenBox();
  game.Tap("Panel/Normal");
  EXPECT_THAT(game.Requests(), ElementsAre("AskOpenReward(1)"));
  EXPECT_FALSE(game.IsOpen(UI_SECRET_BOX));
}

TEST_F(SecretBoxTest, WithNoKeyForSaleTheLuckChoiceSendsNothing) {
  // The player has no key and no row gives its price, so the luck choice cannot be paid either
  // way.
  Table<CommodityRow>().Clear();
  OpenBox();
  game.Tap("Panel/Luck");
  EXPECT_THAT(game.Requests(), IsEmpty());
  EXPECT_TRUE(game.IsOpen(UI_SECRET_BOX));
}

}  // namespace

}  // namespace drossmere::headless
