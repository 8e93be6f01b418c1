/*
 * Drives the two prize wheels and the two result windows through simulated time and checks where
 * the disc stops, what is requested of the host and which windows open. One fixture prepares a
 * draw activity priced in gold, and a second builds on it with prizes won in battle. A test opens
 * a wheel, hands it an answer through OnBeginAnimation or lets the simulated host give one, waits
 * out the turn and reads the result. Reading the request log also empties it, so a check covers
 * what came since the last read, and some reads serve just to discard older entries.
 */
#include <tuple>

#include "UI/Reward/TimeResult.h"
#include "UI/Reward/TimeResultTen.h"
#include "UI/UI_ACTIVITY/ActivityZhuanpan.h"
#include "UI/UI_ACTIVITY/Zhuanpan.h"
#include "headless/server/Server.h"
#include "headless/state/Events.h"
#include "headless/state/Wheels.h"
#include "host/stores/DataReward.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr const char* kDisc = "Panel/Wheel/Disc";

/// A draw activity of 16 prizes: item 900 + k, k of them, for k from 1.
class PrizeWheelTest : public GameTest {
 protected:
  PrizeWheelTest() {
    for (int k = 1; k <= 18; ++k) EditRow<ItemRow>(900 + k).Image = Join("prize", k);
    Store<Events>().activities.clear();
    ActivityInfo& draw = Store<Events>().activities.emplace_back();
    draw.ActiveID = ACTIVETYPE::ACTIVE_DRAW;
    // Param1 is the item paid with and Param2 the price of one turn, so 1000 gold falls to 980
    // after one turn, and a ten-turn costs 200.
    draw.Param1 = ITEM_ID::GOLD;
    draw.Param2 = 20;
    draw.Timer.Start(3600);
    std::vector<ActivityInfo::Entry> prizes;
    // Eighteen prizes are listed for a wheel of sixteen slots, so 917 and 918 belong to the
    // activity but have no place on the disc.
    for (int k = 1; k <= 18; ++k) prizes.push_back({900 + k, k});
    draw.Values = prizes;
    // The pointer leads into the Events store, so a test can change the activity through it before
    // OpenDraw hands it to the wheel.
    m_Draw = &draw;
    SetItem(ITEM_ID::GOLD, 1000);
  }

  ActivityZhuanpan& OpenDraw() {
    auto& wheel = Open<ActivityZhuanpan>();
    wheel.InitializeItems(*m_Draw);
    game.Settle();
    return wheel;
  }

  double DiscAngle() const { return game.LookOf(kDisc).rotation.z; }

  /// Steps until the disc's easing tween begins; its target is where the disc will stop.
  double EasingTarget() {
    // The loop looks before it steps, so an easing already under way is returned without spending
    // a frame. After 200 frames the failure is recorded without stopping the test, and the 0
    // returned fails the caller's comparison too, since no stop expected here is 0.
    for (int frame = 0; frame < 200; ++frame) {
      if (const RunningTween* tween = game.TweenOf(kDisc, TweenKind::Angle)) return tween->to[0];
      game.Step();
    }
    ADD_FAILURE() << "the disc never eased";
    return 0;
  }

  ActivityInfo* m_Draw;
};

TEST_F(PrizeWheelTest, TheActivityWheelPlacesSixteenPrizesAndStopsOnTheFirstMatch) {
  OpenDraw();
  const Strings cells = game.Rows("Panel/Wheel/Disc/Items");
  ASSERT_EQ(cells.size(), 16U);
  const auto& first = game.LookOf(Join("Panel/Wheel/Disc/Items/", cells[0]));
  EXPECT_EQ(first.position.x, 45);
  EXPECT_EQ(first.position.y, 235);
  EXPECT_EQ(first.rotation.z, -15);
  EXPECT_EQ(game.Text("Panel/Cost/Label"), "20");

  // Slot 1 and slot 16 ease to their stops, over three whole turns.
  const std::pair<int, double> stops[]{{1, 0.5 * 22.5 - 1080}, {16, 15.5 * 22.5 - 1080}};
  // Sixteen slots share 360 degrees, 22.5 each, and slot k stops at its middle, (k - 0.5) * 22.5,
  // less 1080 for the turns: -1068.75 for slot 1 and -731.25 for slot 16.
  for (const auto& [slot, target] : stops) {
    Get<ActivityZhuanpan>().OnBeginAnimation({{900 + slot, slot}});
    EXPECT_TRUE(game.IsShown("Panel/Blocker"));
    EXPECT_DOUBLE_EQ(EasingTarget(), target) << slot;
    // EasingTarget has already stepped to the start of the easing, so this wait has to cover just
    // the rest of the turn.
    game.Wait(2.1);
    EXPECT_THAT(game.Requests(), ElementsAre("EndActiveReward()"));
    EXPECT_TRUE(game.IsOpen(UI_TIME_RESULT));
    GameUI::closeUI(UI_TIME_RESULT);
    game.Settle();
  }
  EXPECT_FALSE(game.IsShown("Panel/Blocker"));
  // Closing the result leaves the disc at its last stop instead of turning it back.
  EXPECT_DOUBLE_EQ(game.LookOf(kDisc).rotation.z, 15.5 * 22.5 - 1080);

  // Prizes past the sixteenth have no slot, so they match nothing.
  Get<ActivityZhuanpan>().OnBeginAnimation({{917, 17}});
  // The wait is long enough for a whole turn, so one begun by mistake would have reported its end
  // by now.
  game.Wait(3);
  EXPECT_THAT(game.Errors(), ElementsAre("The wheel has no slot for prize 917 x 17"));
  EXPECT_THAT(game.Requests(), IsEmpty());
  Get<ActivityZhuanpan>().OnBeginAnimation({});
  EXPECT_THAT(game.Errors(), ElementsAre("The wheel's answer holds no prize"));
}

TEST_F(PrizeWheelTest, TwoEqualPrizesStopOnTheFirstAndATenTurnShowsAllTen) {
  // Index 5 is the sixth prize, so 904 x 4 now fills slots 4 and 6. The first match wins: 3.5 *
  // 22.5 - 1080 = -1001.25, where slot 6 would give -956.25.
  m_Draw->Values.Edit()[5] = {904, 4};
  OpenDraw();
  Get<ActivityZhuanpan>().OnBeginAnimation({{904, 4}});
  EXPECT_DOUBLE_EQ(EasingTarget(), 3.5 * 22.5 - 1080);
  game.Wait(2.1);
  GameUI::closeUI(UI_TIME_RESULT);
  // Discards the single turn's end report, so the check below counts the ten-turn's alone.
  game.Requests();

  std::vector<PrizeRecord> ten;
  for (int k = 1; k <= 10; ++k) ten.push_back({900 + k, k});
  Get<ActivityZhuanpan>().OnBeginAnimation(ten);
  // The disc has one stop for ten records, and it is the last one's: 910 x 10 in slot 10, at
  // -866.25.
  EXPECT_DOUBLE_EQ(EasingTarget(), 9.5 * 22.5 - 1080);
  game.Wait(2.1);
  EXPECT_THAT(game.Requests(), ElementsAre("EndActiveReward()"));
  ASSERT_TRUE(game.IsOpen(UI_TIME_RESULT_TEN));
  EXPECT_THAT(game.Column("Panel/Grid", "Num"),
              ElementsAre("1", "2", "3", "4", "5", "6", "7", "8", "9", "10"));
}

TEST_F(PrizeWheelTest, AnAnswerDuringATurnTurnsNextAndAClosedWheelOnlyEnds) {
  OpenDraw();
  Get<ActivityZhuanpan>().OnBeginAnimation({{902, 2}});
  EXPECT_DOUBLE_EQ(EasingTarget(), 1.5 * 22.5 - 1080);
  // This answer comes while the disc still eases to slot 2. It must not disturb that turn, so it
  // waits until the first has reported its end and shown x2, and then turns to slot 5.
  Get<ActivityZhuanpan>().OnBeginAnimation({{905, 5}});
  game.Wait(2.1);
  EXPECT_THAT(game.Requests(), ElementsAre("EndActiveReward()"));
  EXPECT_EQ(game.Text("UI_TIME_RESULT:Panel/Item/Number"), "x2");
  EXPECT_DOUBLE_EQ(EasingTarget(), 4.5 * 22.5 - 1080);
  game.Wait(2.1);
  EXPECT_THAT(game.Requests(), ElementsAre("EndActiveReward()"));
  EXPECT_EQ(game.Text("UI_TIME_RESULT:Panel/Item/Number"), "x5");
  // The result window is open as well, so the path names the window it means.
  EXPECT_FALSE(game.IsShown("UI_ACTIVITY_ZHUANPAN:Panel/Blocker"));
  GameUI::closeUI(UI_TIME_RESULT);

  // While a turn runs, the blocker takes the taps, the close button's too, so the turn is reported.
  Get<ActivityZhuanpan>().OnBeginAnimation({{902, 2}});
  game.Tap("Panel/One");
  game.Tap("Panel/Bg/Close");
  EXPECT_TRUE(game.IsOpen(UI_ACTIVITY_ZHUANPAN));
  EXPECT_THAT(game.Requests(), IsEmpty());
  // EasingTarget was not called for this turn, so the wait is longer: it covers the part before
  // the easing too.
  game.Wait(3);
  EXPECT_THAT(game.Requests(), ElementsAre("EndActiveReward()"));
  EXPECT_TRUE(game.IsOpen(UI_TIME_RESULT));
  GameUI::closeUI(UI_TIME_RESULT);
  game.Settle();
  game.Tap("Panel/Bg/Close");
  EXPECT_FALSE(game.IsOpen(UI_ACTIVITY_ZHUANPAN));
  Open<ActivityZhuanpan>().InitializeItems(*m_Draw);

  GameUI::closeUI(UI_ACTIVITY_ZHUANPAN);
  game.Settle();
  // Empties the log, so the end report below must come from the answer to the closed wheel. With
  // no disc to turn, report and result are expected without a wait.
  game.Requests();
  Get<ActivityZhuanpan>().OnBeginAnimation({{903, 3}});
  EXPECT_THAT(game.Requests(), ElementsAre("EndActiveReward()"));
  EXPECT_TRUE(game.IsOpen(UI_TIME_RESULT));
  GameUI::closeUI(UI_TIME_RESULT);

  // Turns that the host cuts short by closing the wheel are reported, and their prizes show.
  Open<ActivityZhuanpan>().InitializeItems(*m_Draw);
  game.Settle();
  Get<ActivityZhuanpan>().OnBeginAnimation({{902, 2}});
  std::vector<PrizeRecord> ten;
  for (int k = 1; k <= 10; ++k) ten.push_back({900 + k, k});
  Get<ActivityZhuanpan>().OnBeginAnimation(ten);
  game.Wait(1);
  // One second in, the first turn is unfinished and the ten-turn still queued. Closing must settle
  // both, hence two equal requests and both result windows.
  GameUI::closeUI(UI_ACTIVITY_ZHUANPAN);
  game.Settle();
  EXPECT_THAT(game.Requests(), ElementsAre("EndActiveReward()", "EndActiveReward()"));
  EXPECT_TRUE(game.IsOpen(UI_TIME_RESULT));
  EXPECT_TRUE(game.IsOpen(UI_TIME_RESULT_TEN));
}

TEST_F(PrizeWheelTest, TheLampsSwapWhileTheWheelStandsAndStopDuringATurn) {
  OpenDraw();
  const auto lamp = [&] { return game.Picture("Panel/Wheel/Lamps/Red/1"); };
  const std::string before = lamp();
  game.Wait(0.85);
  const std::string swapped = lamp();
  EXPECT_NE(swapped, before);
  Get<ActivityZhuanpan>().OnBeginAnimation({{901, 1}});
  // This is longer than the 0.85 seconds that brought a swap above, so lamps still running would
  // have had time to change.
  game.Wait(1.5);
  EXPECT_EQ(lamp(), swapped);
}

TEST_F(PrizeWheelTest, AReopenedWheelSwapsItsLampsFromTheLaidOutState) {
  const auto lamp = [&] { return game.Picture("Panel/Wheel/Lamps/Red/1"); };
  OpenDraw();
  const std::string laidOut = lamp();
  game.Wait(0.85);
  // The wheel closes after one swap. Opening it again must bring back the pictures as laid out,
  // and the next swap must start from them.
  GameUI::closeUI(UI_ACTIVITY_ZHUANPAN);
  OpenDraw();
  ASSERT_EQ(lamp(), laidOut);
  game.Wait(0.85);
  EXPECT_NE(lamp(), laidOut);
}

TEST_F(PrizeWheelTest, TheHostTurnsTheWheelForItsCostAndPaysThePrize) {
  Store<Wheels>().drawStops = {3};
  OpenDraw();
  game.Tap("Panel/One");
  EXPECT_THAT(game.Requests(), ElementsAre("AskStartActiveReward()"));
  EXPECT_EQ(player.Gold(), 980);
  // Gold and prize are booked with the answer, before the disc stops; the wait below just lets the
  // turn play out to its result.
  EXPECT_EQ(DataItem::GetItemCount(903), 3);
  game.Wait(3);
  EXPECT_TRUE(game.IsOpen(UI_TIME_RESULT));
}

TEST_F(PrizeWheelTest, QuickTapsOfEitherButtonWhileATurnIsOnItsWayPayForTheOneTurnShown) {
  Store<Wheels>().drawStops = {3};
  OpenDraw();
  // The second and third tap come before the first is answered. They must not pay, so the price is
  // 20 and not 60, and the refusal prompts once.
  TapWhileAnswersAreHeld("Panel/One", 3);
  EXPECT_EQ(player.Gold(), 980);
  EXPECT_EQ(DataItem::GetItemCount(903), 3);
  EXPECT_THAT(game.Prompts(), ElementsAre("110226"));
  game.Wait(3);
  GameUI::closeUI(UI_TIME_RESULT);
  game.Settle();
  game.Requests();

  // A ten-turn asked while one turn is on its way is refused, and so is one turn after a ten.
  for (const auto& [first, then, price] :
       {std::tuple{"Panel/One", "Panel/Ten", 20}, std::tuple{"Panel/Ten", "Panel/One", 200}}) {
    // Gold is read afresh in each pass, because the turns before have already lowered it.
    const int gold = player.Gold();
    HoldAnswers();
    game.Tap(first);
    game.Tap(then);
    HoldAnswers(false);
    game.Settle();
    EXPECT_EQ(player.Gold(), gold - price) << first;
    EXPECT_THAT(game.Prompts(), ElementsAre("110226")) << first;
    game.Wait(3);
    // The log also holds the request that started the turn, so the end report is looked for among
    // others.
    EXPECT_THAT(game.Requests(), Contains("EndActiveReward()")) << first;
    // One pass ends in the single result and the other in the ten, so both windows are closed to
    // leave the next pass a clear screen.
    GameUI::closeUI(UI_TIME_RESULT);
    GameUI::closeUI(UI_TIME_RESULT_TEN);
    game.Settle();
  }
}

/// The wheel after a won battle.
class PveWheelTest : public PrizeWheelTest {
 protected:
  PveWheelTest() {
    DataReward& rewards = DataReward::Instance();
    rewards.IsPveReward = true;
    rewards.PveReward.clear();
    // The base fixture has already set up the rows of these items. Nine prizes are listed for a
    // wheel of eight, so the ninth, 909 x 90, must not appear.
    for (int k = 1; k <= 9; ++k) rewards.PveReward.push_back({900 + k, 10 * k});
    EditRow<ItemRow>(903).Type = ITEMTYPE::Equip_Debris;
    EditRow<ItemRow>(904).Type = ITEMTYPE::Equip;
    EditRow<ItemRow>(ITEM_ID::RARE);
  }

  void OpenPve() {
    Open<Zhuanpan>().InitItemsByPve();
    game.Settle();
  }
};

TEST_F(PveWheelTest, EightPrizesShowTheirAmountsAndMarksAtTheirOwnAngles) {
  OpenPve();
  const Strings cells = game.Rows("Panel/Wheel/Disc/Items");
  ASSERT_EQ(cells.size(), 8U);
  EXPECT_THAT(game.Column("Panel/Wheel/Disc/Items", "Num"),
              ElementsAre("10", "20", "30", "40", "50", "60", "70", "80"));
  const auto cell = [&](int k, std::string_view part) {
    return Join("Panel/Wheel/Disc/Items/", cells[static_cast<std::size_t>(k - 1)], "/", part);
  };
  EXPECT_EQ(game.LookOf(cell(1, "")).rotation.z, 340);
  EXPECT_TRUE(game.IsShown(cell(3, "Debris")));
  EXPECT_FALSE(game.IsShown(cell(1, "Debris")));
  EXPECT_EQ(game.Picture(cell(1, "Bg")), "icon_base");
  EXPECT_EQ(game.Picture(cell(4, "Bg")), "icon_base03");
  EXPECT_FALSE(game.IsShown("Panel/Cost"));
}

TEST_F(PveWheelTest, OneTurnThenATouchLeavesForTheCityAndEmptiesThePrizes) {
  OpenPve();
  game.Tap("Panel/Spin");
  EXPECT_THAT(game.Requests(), ElementsAre("AskStartPveReward()"));
  // The test hands in the answer itself. Eight slots are 45 degrees wide, so 908 x 80 in slot 8
  // stops at 7.5 * 45 - 1080 = -742.5.
  Get<Zhuanpan>().OnBeginAnimation(908, 80);
  EXPECT_FALSE(game.IsShown("Panel/Spin"));
  EXPECT_DOUBLE_EQ(EasingTarget(), 7.5 * 45 - 1080);
  // Unlike the activity wheel, this one keeps its blocker hidden while it turns and shows it
  // afterwards, when a touch on it leads to the city.
  EXPECT_FALSE(game.IsShown("Panel/Blocker"));
  game.Wait(2.6);
  EXPECT_TRUE(game.IsOpen(UI_TIME_RESULT));
  EXPECT_TRUE(game.IsShown("UI_ZHUANPAN:Panel/Blocker"));
  EXPECT_THAT(game.Sounds(), Not(Contains(HasSubstr("Art/Sound/user_lv"))));
  EXPECT_THAT(game.Requests(), IsEmpty()) << "no end is reported after a battle";

  GameUI::closeUI(UI_TIME_RESULT);
  game.Tap("Panel/Blocker");
  EXPECT_THAT(game.Scenes(), ElementsAre(HasSubstr("CITY")));
  EXPECT_THAT(DataReward::Instance().PveReward, IsEmpty());
}

// The end of a turn under way was the wheel's, and the wheel the screen's: the screen outlived its
// layer.
TEST_F(PveWheelTest, AWheelThatIsTurningKeepsNoScreenAliveOnceItsLayerIsGone) {
  OpenPve();
  Get<Zhuanpan>().OnBeginAnimation(908, 80);
  // A weak pointer does not keep the screen alive, so it expires as soon as the last real owner
  // lets go, even in the middle of a turn.
  const std::weak_ptr<Zhuanpan> wheel = Share<Zhuanpan>();
  StartLayer();
  EXPECT_TRUE(wheel.expired());
}

TEST_F(PveWheelTest, TheRareResourceAndEquipmentBringRibbons) {
  // Index 1 is the second prize, so the rare resource replaces 902 x 20, while 904 is equipment
  // through the fixture's row.
  DataReward::Instance().PveReward[1] = {ITEM_ID::RARE, 5};
  for (const auto& [prize, amount] : {std::pair{ITEM_ID::RARE, 5}, std::pair{904, 40}}) {
    OpenPve();
    Get<Zhuanpan>().OnBeginAnimation(prize, amount);
    game.Wait(3);
    EXPECT_THAT(game.Sounds(), Contains(HasSubstr("Art/Sound/user_lv"))) << prize;
    GameUI::closeUI(UI_TIME_RESULT);
    GameUI::closeUI(UI_ZHUANPAN);
    game.Settle();
  }

  // An answer for a wheel that has closed only shows the prize.
  OpenPve();
  GameUI::closeUI(UI_ZHUANPAN);
  game.Settle();
  // Discards the ribbon sounds of the turns above, which would otherwise fail the last check.
  game.Sounds();
  Get<Zhuanpan>().OnBeginAnimation(ITEM_ID::RARE, 5);
  EXPECT_TRUE(game.IsOpen(UI_TIME_RESULT));
  EXPECT_THAT(game.Sounds(), Not(Contains(HasSubstr("Art/Sound/user_lv"))));
}

TEST_F(PrizeWheelTest, TheResultWindowsShowCorpsWithoutAnXAndGrowTheTenInTurn) {
  EditRow<ItemRow>(Common::ZHUANLUN_CORPS_ID_MIN).Image = "riflemen";
  Open<TimeResult>().SetItem(Common::ZHUANLUN_CORPS_ID_MIN, 3);
  EXPECT_EQ(game.Text("Panel/Item/Number"), "3");
  EXPECT_EQ(game.Picture("Panel/Item/IconCorp"), "riflemen");
  // The same open window takes a second prize, so the number must regain its x after a corps went
  // without one.
  Get<TimeResult>().SetItem(905, 5);
  EXPECT_EQ(game.Text("Panel/Item/Number"), "x5");
  EXPECT_THAT(game.Sounds(), Contains(HasSubstr("Art/Sound/smallprize")));
  GameUI::closeUI(UI_TIME_RESULT);

  std::vector<PrizeRecord> ten;
  for (int k = 1; k <= 10; ++k) ten.push_back({900 + k, k});
  Open<TimeResultTen>().SetItem(ten);
  const Strings cells = game.Rows("Panel/Grid");
  const auto scale = [&](std::size_t k) {
    return game.LookOf(Join("Panel/Grid/", cells[k - 1])).scale.x;
  };
  // The checks fall at 0.25, 0.35, 1.05 and 1.45 seconds. The first cell grows past 1.4 before
  // settling, while the tenth is still at 0 after 1.05 seconds and rests at exactly 1.4 by the
  // end.
  game.Wait(0.25);
  EXPECT_EQ(scale(1), 0);
  game.Wait(0.1);
  EXPECT_GT(scale(1), 1.4);
  EXPECT_EQ(scale(10), 0);
  game.Wait(0.7);
  EXPECT_EQ(scale(10), 0);
  game.Wait(0.4);
  EXPECT_DOUBLE_EQ(scale(10), 1.4);
}

}  // namespace

}  // namespace drossmere::headless
