/*
 * Checks the window that lists the defence reports not yet looked at and adds up what they cost.
 * Two tests fill the defence list themselves and open the window directly. The other two reach it
 * through the city or through the game driver's own showing, and add no report of their own.
 */
#include "headless/server/Server.h"
#include "tests/Anchor/InboxTest.h"

namespace drossmere::headless {

namespace {

using InjuredInfoTest = InboxTest;

TEST_F(InjuredInfoTest, SumsUpTheAttacksNotLookedAt) {
  const AnchorRef seen = Report(38, "Selwick");
  seen->isLook = true;
  seen->rank = -40;
  const AnchorRef held = Report(39, "Corvane");
  held->win = true;
  held->rank = 9;
  held->money = 0;
  const AnchorRef plundered = Report(42, "Ulverne");
  plundered->rank = -15;
  plundered->money = -2650;
  anchors.Anchors_Def = {seen, held, plundered};
  GameUI::openUI(UI_INJURED);
  game.Settle();

  // Report 38 is left out because it was looked at. The other two come highest id first, the
  // reverse of the order they were stored in.
  EXPECT_THAT(game.Rows("Panel/Scroll/Grid"), ElementsAre("0999999958", "0999999961"));
  EXPECT_THAT(game.Column("Panel/Scroll/Grid", "Name"), ElementsAre("Ulverne", "Corvane"));
  EXPECT_THAT(game.Column("Panel/Scroll/Grid", "Result"),
              ElementsAre("[ff0000]Plundered[-]", "[fffd43]Held[-]"));
  // Only the two unseen reports count: 9 - 15 = -6. Counting the seen one with its -40 would give
  // -46.
  EXPECT_EQ(game.Text("Panel/Sum/Feat"), "Feat -6");
  EXPECT_EQ(game.Text("Panel/Sum/Money"), "Coins -2650");
  EXPECT_FALSE(plundered->isLook) << "the summary marks nothing seen";
}

TEST_F(InjuredInfoTest, WithNothingUnseenTheListIsEmptyAndTheSumsZero) {
  const AnchorRef seen = Report(38);
  seen->isLook = true;
  anchors.Anchors_Def = {seen};
  GameUI::openUI(UI_INJURED);
  game.Settle();
  EXPECT_THAT(game.Rows("Panel/Scroll/Grid"), IsEmpty());
  EXPECT_EQ(game.Text("Panel/Sum/Feat"), "Feat 0");
  EXPECT_EQ(game.Text("Panel/Sum/Money"), "Coins 0");
}

TEST_F(InjuredInfoTest, TheCityShowsItOnceAfterAnAttack) {
  EnterCity();
  EXPECT_FALSE(game.IsOpen(UI_INJURED));
  game.Cause("attacked");
  EXPECT_FALSE(game.IsOpen(UI_INJURED)) << "only on entering the city";

  // The attack is remembered until the next entry, which shows the window and uses the memory up,
  // so the entry after that shows nothing.
  EnterCity();
  game.Settle();
  EXPECT_TRUE(game.IsOpen(UI_INJURED));
  EXPECT_THAT(game.Column("Panel/Scroll/Grid", "Name"), ElementsAre("Hesketh"));
  EnterCity();
  EXPECT_FALSE(game.IsOpen(UI_INJURED));
}

TEST_F(InjuredInfoTest, ItsSampleCanBeShownAgainAndAgain) {
  EnterCity();
  // Showing must not use up what the window lists, so the rows are checked again after each return
  // to the city. The ASSERT ends the test at the first showing that fails.
  for (int shown = 0; shown < 12; ++shown) {
    game.Show(UI_INJURED);
    ASSERT_TRUE(game.IsOpen(UI_INJURED)) << "showing " << shown;
    EXPECT_THAT(game.Rows("Panel/Scroll/Grid"), Not(IsEmpty()));
    EnterCity();
  }
}

}  // namespace

}  // namespace drossmere::headless
