/*
 * Checks the two help buttons of a legion, one for coins and one for troops, and the windows they
 * open. Each side has its own cooldown clock, which drives its time label, its check mark and a
 * value in ValueAttribute. A tap is judged by membership first, then for troops by level, then by
 * the clock. A sent request starts the clock and raises the legion's count.
 */
#include "UI/Legion/Assist/AssistClocks.h"
#include "headless/state/SeekHelp.h"
#include "host/stores/DataLegion.h"
#include "host/stores/ValueAttribute.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr std::string_view kMoney = "Panel/Money";
constexpr std::string_view kCorps = "Panel/Corps";

class LegionAssistTest : public GameTest {
 protected:
  void OpenHelp() { game.Cause("assist"); }

  std::string Time(std::string_view side) const { return game.Text(Join(side, "/Time")); }
  bool IsWaiting(std::string_view side) const { return game.IsChecked(Join(side, "/Check")); }

  DataLegion& legion = DataLegion::Instance();
  const ValueAttribute& values = ValueAttribute::Instance();
};

TEST_F(LegionAssistTest, OutsideALegionBothButtonsSaySoWhateverTheClocks) {
  legion.LegionId = 0;
  // The clock runs on purpose: the prompt about having no legion must win over the silence of a
  // running cooldown.
  StartClock(kMoneyAssistClock, 600);
  OpenHelp();
  game.Tap(kMoney);
  game.Tap(kCorps);
  EXPECT_THAT(game.Prompts(), ElementsAre("130018", "130018"));
  EXPECT_FALSE(game.IsOpen(UI_MONEYASSIST));
  EXPECT_FALSE(game.IsOpen(UI_CORPSASSIST));
}

TEST_F(LegionAssistTest, TroopsNeedALevelEvenWhileTheirClockRunsAndCoinsDoNot) {
  // One level short, with the clock running, so the level prompt is seen to come before the
  // cooldown. Coins have no such level and open at once.
  player.Level = Common::OPEN_LEGION_CORPS_ASSIST - 1;
  StartClock(kCorpsAssistClock, 600);
  OpenHelp();
  game.Tap(kCorps);
  EXPECT_THAT(game.Prompts(), ElementsAre(Join("130019(", Common::OPEN_LEGION_CORPS_ASSIST, ")")));
  game.Tap(kMoney);
  EXPECT_TRUE(game.IsOpen(UI_MONEYASSIST));
}

TEST_F(LegionAssistTest, AskingStartsTheCooldownDuringWhichTheButtonIsSilent) {
  OpenHelp();
  // The value is 1 while asking is possible and 0 while the clock runs.
  EXPECT_EQ(values.SeekMoneyBtn.Get(), 1);
  EXPECT_FALSE(IsWaiting(kMoney));
  EXPECT_EQ(Time(kMoney), "Ready to ask");

  game.Tap(kMoney);
  game.Type("Panel/Input", "The wall needs stone.");
  game.Tap("Panel/Send");
  EXPECT_THAT(game.Requests(), ElementsAre("OnMessageAssist(\"The wall needs stone.\")"));
  EXPECT_FALSE(game.IsOpen(UI_MONEYASSIST));
  EXPECT_EQ(legion.MoneyAssistNum, 1);
  // The coin cooldown is 30 minutes, the 1800 seconds waited further down.
  EXPECT_EQ(Time(kMoney), "00:30:00");

  game.Tap(kMoney);
  EXPECT_FALSE(game.IsOpen(UI_MONEYASSIST));
  // A tap during the cooldown neither opens the window nor explains itself.
  EXPECT_THAT(game.Prompts(), IsEmpty());

  // Shown again while the clock runs, the window reads it.
  game.Back();
  OpenHelp();
  EXPECT_TRUE(IsWaiting(kMoney));
  EXPECT_EQ(values.SeekMoneyBtn.Get(), 0);

  game.Wait(1800);
  EXPECT_FALSE(IsWaiting(kMoney));
  EXPECT_EQ(values.SeekMoneyBtn.Get(), 1);
  EXPECT_EQ(Time(kMoney), "Ready to ask");
  game.Tap(kMoney);
  EXPECT_TRUE(game.IsOpen(UI_MONEYASSIST));
}

TEST_F(LegionAssistTest, OneClocksEndLeavesTheOtherCountingDown) {
  StartClock(kMoneyAssistClock, 60);
  StartClock(kCorpsAssistClock, 120);
  OpenHelp();
  // After 61 seconds the 60-second clock has ended and the other has 120 - 61 = 59 left; its
  // countdown must survive the first one's end.
  game.Wait(61);
  EXPECT_EQ(Time(kMoney), "Ready to ask");
  EXPECT_EQ(Time(kCorps), "00:00:59");
  EXPECT_TRUE(IsWaiting(kCorps));

  game.Wait(60);
  EXPECT_EQ(Time(kCorps), "Ready to ask");
  EXPECT_FALSE(IsWaiting(kCorps));
  EXPECT_EQ(values.m_SeekCorpsBtn.Get(), 1);
}

TEST_F(LegionAssistTest, TheCoinWindowCountsCoinsAskedForIn64Bits) {
  // Each request stands for 1000 coins, so this makes 3,000,000,000, more than a signed 32-bit
  // number can hold.
  legion.MoneyAssistNum = 3'000'000;
  OpenHelp();
  game.Tap(kMoney);
  EXPECT_EQ(game.Text("Panel/Count"), "Coins asked for: 3000000000 of 20000");
}

TEST_F(LegionAssistTest, AnUntypedMessageIsSentEmptyUnlessTheFieldShowsNothing) {
  OpenHelp();
  game.Tap(kMoney);
  // With the hint emptied too, the field shows nothing at all, and Send does nothing. After
  // reopening, an untouched field is sent as an empty message.
  Host().tree.Widget<InputState>(game.Find("Panel/Input"))->hint = "";
  game.Tap("Panel/Send");
  EXPECT_THAT(game.Requests(), IsEmpty());
  EXPECT_TRUE(game.IsOpen(UI_MONEYASSIST));

  game.Back();
  game.Tap(kMoney);
  game.Tap("Panel/Send");
  EXPECT_THAT(game.Requests(), ElementsAre("OnMessageAssist(\"\")"));
  EXPECT_FALSE(game.IsOpen(UI_MONEYASSIST));
}

TEST_F(LegionAssistTest, TheTroopWindowSendsTheLastChoiceAndForgetsItWhenShownAgain) {
  legion.CorpsAssistNum = 2;
  OpenHelp();
  game.Tap(kCorps);
  EXPECT_EQ(game.Text("Panel/Count"), "Requests made: 2 of 5");
  // Row names carry the corps id padded to ten digits, so 10000 becomes Copy0000010000_.
  EXPECT_THAT(game.Rows("Panel/Scroll/Grid"),
              ElementsAre("Copy0000010000_", "Copy0000020000_", "Copy0000030000_",
                          "Copy0000040000_", "Copy0000050000_", "Copy0000060000_"));
  EXPECT_FALSE(game.Widget<ScrollState>("Panel/Scroll").scrolls);

  // Without a choice Send is ignored and the window stays open.
  game.Tap("Panel/Send");
  EXPECT_THAT(game.Requests(), IsEmpty());
  EXPECT_TRUE(game.IsOpen(UI_CORPSASSIST));

  // These picks are dropped when the window closes, so the Send after reopening finds no choice.
  game.Tap("Panel/Scroll/Grid/Copy0000050000_");
  game.Tap("Panel/Scroll/Grid/Copy0000030000_");
  game.Back();
  game.Tap(kCorps);
  game.Tap("Panel/Send");
  EXPECT_THAT(game.Requests(), IsEmpty());

  game.Tap("Panel/Scroll/Grid/Copy0000050000_");
  // The later tap replaces the earlier one, so 30000 is sent and not 50000.
  game.Tap("Panel/Scroll/Grid/Copy0000030000_");
  game.Tap("Panel/Send");
  EXPECT_THAT(game.Requests(), ElementsAre("OnCorpsAssist(30000)"));
  EXPECT_FALSE(game.IsOpen(UI_CORPSASSIST));
  // The count and the clock are checked after settling, when the answer has had time to arrive.
  game.Settle();
  EXPECT_EQ(legion.CorpsAssistNum, 3);
  EXPECT_EQ(Time(kCorps), "01:00:00");
}

}  // namespace

}  // namespace drossmere::headless
