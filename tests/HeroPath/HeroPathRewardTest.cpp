/*
 * These tests cover the reward window of the ladder's boxes: the coins it promises and pays, the
 * battle it names while a box is out of reach, and the drops it lists. Each opens the ladder at a
 * step and taps a box button, which leads to the window. The promised amounts are checked against
 * what the player holds once the box has been opened.
 */
#include "host/tables/Drops.h"
#include "tests/HeroPath/LadderTest.h"

namespace drossmere::headless {

namespace {

constexpr const char* kOpen = "Panel/Center/Button";
constexpr const char* kOpenBackground = "Panel/Center/Button/Sprite";
constexpr int kDrops = 9000;

using HeroPathRewardTest = LadderTest;

TEST_F(HeroPathRewardTest, PaysByLevelStepAndTheStarsOfTheBattleBefore) {
  const struct {
    int level;
    int box;
    int stars;
    Strings labels;
    int paid;
  } cases[]{
      {12, 4, 2, {"[000000]★☆☆ 120", "[00ff00]★★☆ 240", "[000000]★★★ 360"}, 240},
      {8, 2, 3, {"[000000]★☆☆ 30", "[000000]★★☆ 60", "[00ff00]★★★ 90"}, 90},
  };
  for (const auto& [level, box, stars, labels, paid] : cases) {
    SCOPED_TRACE(box);
    player.Level = level;
    // Starting from 0 makes the balance at the end equal to the payment of this box alone.
    SetItem(ITEM_ID::MONEY, 0);
    // A box pays for the battle one step before it, so the stars are set for box - 1.
    run.stars[box - 1] = stars;
    OpenAt(box + 1);
    game.Tap(Step(box));
    for (std::size_t line = 0; line < labels.size(); ++line) {
      EXPECT_EQ(game.Text(Join("Panel/Center/Grid/Label", line + 1)), labels[line] + " coins[-]");
    }
    EXPECT_EQ(game.LookOf(kOpenBackground).color, kButtonBlue);

    game.Tap(kOpen);
    EXPECT_THAT(game.Requests(), ElementsAre(Call("HeroPathOpenBox", box)));
    EXPECT_FALSE(game.IsOpen(UI_HEROPATHREWARD));
    EXPECT_EQ(player.Money(), paid);
  }
}

TEST_F(HeroPathRewardTest, ABoxAheadNamesTheBattleToWinEvenIfThatHasNoRow) {
  OpenAt(3);
  game.Tap(Step(4));
  EXPECT_EQ(game.LookOf(kOpenBackground).color, kGrey);
  game.Tap(kOpen);
  EXPECT_THAT(game.Prompts(), ElementsAre("600003(Place 3)"));
  EXPECT_TRUE(game.IsOpen(UI_HEROPATHREWARD));

  Host().windows.CloseAll();
  SetLength(2);
  // Row 3 is left out, so box 4 follows a battle that has no name to show. The prompt must still
  // appear, with nothing in its brackets.
  for (const int box : {4, 6}) EditRow<HeroPathRow>(box).type = HeroPathStep::SmallBox;
  OpenAt(1);
  game.Tap(Step(3));
  game.Tap(Step(4));
  game.Tap(kOpen);
  EXPECT_THAT(game.Prompts(), ElementsAre("600003()"));
  EXPECT_THAT(game.Requests(), IsEmpty());
}

TEST_F(HeroPathRewardTest, ShowsAtMostFourDropsWithCurrenciesFirstAndEquipmentLast) {
  constexpr int kPlain = 9001;
  constexpr int kPiece = 9002;
  constexpr int kDebris = 9003;
  EditRow<ItemRow>(kPlain).Type = ITEMTYPE::Item;
  EditRow<ItemRow>(kPiece).Type = ITEMTYPE::Equip;
  EditRow<ItemRow>(kDebris).Type = ITEMTYPE::Equip_Debris;
  EditRow<HeroPathRow>(2).dropOut = kDrops;
  // Opens the ladder and the box afresh on each call, so that the window is drawn from the drop
  // list as it stands then.
  const auto shownAmounts = [this] {
    OpenAt(3);
    game.Tap(Step(2));
    return game.Column("Panel/Center/ItemGrid", "Number");
  };
  EXPECT_THAT(shownAmounts(), IsEmpty()) << "the drop list is missing";

  const int gold = ITEM_ID::GOLD;
  const int rare = ITEM_ID::RARE;
  const struct {
    std::vector<Int2> drops;
    Strings amounts;
  } cases[]{
      {{{rare, 1}, {gold, 2}, {gold, 3}}, {"2", "1"}},
      {{{kPiece, 1}, {kPlain, 2}, {}, {gold, 3}}, {"2", "1"}},
      {{{kDebris, 1}, {kPiece, 2}, {kPlain, 3}, {rare, 4}, {kPiece, 5}, {gold, 6}},
       {"6", "4", "3", "1"}},
  };
  for (const auto& [drops, amounts] : cases) {
    EditRow<DropOutRow>(kDrops).Arrays = drops;
    EXPECT_EQ(shownAmounts(), amounts);
  }

  // The last drop list is still in the table, so opening the box hands over its 3 plain items.
  game.Tap(kOpen);
  EXPECT_THAT(game.Requests(), ElementsAre("HeroPathOpenBox(2)"));
  EXPECT_FALSE(game.IsOpen(UI_HEROPATHREWARD_ITEM));
  EXPECT_EQ(DataItem::GetItemCount(kPlain), 3);
}

}  // namespace

}  // namespace drossmere::headless
