/*
 * These tests cover the ladder itself: how steps are laid out and drawn, what a tap on each does,
 * and how clouds, scrolling, stars and resets follow the player's progress. Progress is set in run
 * before the ladder opens, and the texts and button looks are read back. In these ladders battles
 * stand on odd steps and boxes on even ones, and a battle opens only after the box before it.
 */
#include "UI/HeroPath/HeroPath.h"
#include "tests/HeroPath/LadderTest.h"

namespace drossmere::headless {

namespace {

constexpr const char* kStars = "Panel/Top/Star/Label";
constexpr const char* kReset = "Panel/Top/Right";

class HeroPathTest : public LadderTest {
 protected:
  /// A button's picture, then "locked", "ready" or its stars.
  std::string LookOfStep(int step) const {
    std::string look = game.Picture(Step(step, "Sprite"));
    if (game.IsShown(Step(step, "Huise"))) look += " locked";
    if (game.IsShown(Step(step, "Mark"))) look += " ready";
    if (!game.IsShown(Step(step, "Star"))) return look;
    look += ' ';
    for (const int star : {1, 2, 3}) {
      look += game.IsChecked(Step(step, Join("Star/Grid/Star", star))) ? '*' : '-';
    }
    return look;
  }

  // Groups count from 1, like the tables in the panel, so the result can be compared with their
  // numbers directly.
  std::vector<int> CloudedGroups(int groups) const {
    std::vector<int> clouded;
    for (int group = 1; group <= groups; ++group) {
      if (game.IsShown(Join("Panel/Center/Table[", group, "]/Yun"))) clouded.push_back(group);
    }
    return clouded;
  }

  double Scrolled() const { return game.Widget<ScrollState>("Panel/Center").amount; }
};

TEST_F(HeroPathTest, LaysTheStepsOutInGroupsOfSix) {
  OpenAt(1);
  // Step 1 stands alone and the others follow six to a table: 2 to 7, then 8 to 13. A fourteenth
  // step therefore opens a third table.
  EXPECT_THAT(game.Rows("Panel/Center"), ElementsAre("Step1", "Table", "Table"));

  GameUI::closeUI(UI_HEROPATH);
  SetLength(14);
  OpenAt(1);
  EXPECT_THAT(game.Rows("Panel/Center/Table[3]"), ElementsAre("Bg", "Yun", "Step14"));
  EXPECT_EQ(game.LookOf(Step(1)).position, Vector3(-347, 0));
  EXPECT_EQ(game.LookOf(Step(7)).position, Vector3(98, 0));
  EXPECT_EQ(game.LookOf(Step(8)).position, Vector3(-243, -151));
  const double width = game.LookOf("Panel/Copy/Bg").scale.x;
  EXPECT_EQ(game.LookOf("Panel/Center/Table[1]").position, Vector3(-104, -60));
  // Tables stand one background width apart, so the third lies two widths along.
  EXPECT_EQ(game.LookOf("Panel/Center/Table[3]").position, Vector3(-107 + 2 * width, -60));
  EXPECT_EQ(LookOfStep(14), "ZhuangBeiBaoXiang2Icon_2D");
}

TEST_F(HeroPathTest, StaysLockedAndCloudedUntilItsStateArrivesWhichIsAskedForOnce) {
  SetLength(25);
  run.step = 13;
  HoldAnswers();
  game.Tap(kHubButton);
  EXPECT_THAT(game.Requests(), ElementsAre("AskHeroPathData_Blocking()"));
  EXPECT_EQ(LookOfStep(1), "guanka locked");
  // Until the answer comes the ladder is drawn as for a player at the start, although run already
  // stands at 13.
  EXPECT_THAT(CloudedGroups(4), ElementsAre(3, 4));

  HoldAnswers(false);
  game.Settle();
  // The step counts as passed, but run holds no stars for it, so all three are drawn unearned.
  EXPECT_EQ(LookOfStep(1), "guanka_guo ---");
  EXPECT_THAT(CloudedGroups(4), ElementsAre(4));

  game.Tap("Panel/Bg/Close");
  game.Tap(kHubButton);
  EXPECT_THAT(game.Requests(), IsEmpty());
}

TEST_F(HeroPathTest, CloudsLiftAndThePanelScrollsWithThePresentBattle) {
  SetLength(26);
  const struct {
    // A group's cloud lifts three steps before its first step: group 3 begins at 14 and clears at
    // 11, group 4 begins at 20 and clears at 17. Scrolling moves in fives, so 13 counts as 10 and
    // 16 as 15. Before step 5 the panel stays at 0, and past the last step it is at 1.
    int step;
    std::vector<int> clouded;
    double scrolled;
  } cases[]{
      {4, {3, 4, 5}, 0},
      {5, {3, 4, 5}, 5.0 / 26 - 0.03},
      {10, {3, 4, 5}, 10.0 / 26 - 0.03},
      {11, {4, 5}, 10.0 / 26 - 0.03},
      {13, {4, 5}, 10.0 / 26 - 0.03},
      {16, {4, 5}, 15.0 / 26 - 0.03},
      {17, {5}, 15.0 / 26 - 0.03},
      {27, {}, 1},
  };
  for (const auto& [step, clouded, scrolled] : cases) {
    SCOPED_TRACE(step);
    OpenAt(step);
    EXPECT_EQ(CloudedGroups(5), clouded);
    EXPECT_DOUBLE_EQ(Scrolled(), scrolled);
  }
}

TEST_F(HeroPathTest, EachStepLooksAndAnswersByHowFarThePlayerHasCome) {
  run.stars = {{1, 3}, {3, 1}, {5, 2}, {7, 2}};
  run.openBoxes = {2, 4, 6};
  // Step 9 is the present battle, but box 8 is still closed. That gives one ladder with passed,
  // opened, ready, blocked and distant steps.
  OpenAt(9);
  const struct {
    int step;
    const char* look;
    Strings prompts;
    Strings warnings;
    bool opensBox;
  } cases[]{
      {1, "guanka_guo ***", {"500000"}, {}, false},
      {3, "guanka_guo *--", {"500000"}, {}, false},
      {4, "xiaoxiangzidakai", {}, {"宝箱以开启, 直接return"}, false},
      {6, "daxiangzidakai", {}, {"宝箱以开启, 直接return"}, false},
      {8, "ZhuangBeiBaoXiang2Icon_2D ready", {}, {}, true},
      {9, "guanka locked", {}, {"关卡前的宝箱还没开启"}, false},
      {11, "guanka locked", {}, {}, false},
      {12, "ZhuangBeiBaoXiang3Icon_2D", {}, {}, true},
  };
  for (const auto& [step, look, prompts, warnings, opensBox] : cases) {
    SCOPED_TRACE(step);
    EXPECT_EQ(LookOfStep(step), look);
    game.Tap(Step(step));
    EXPECT_EQ(game.Prompts(), prompts);
    EXPECT_EQ(game.Warnings(), warnings);
    EXPECT_EQ(game.IsOpen(UI_HEROPATHREWARD), opensBox);
    EXPECT_FALSE(game.IsOpen(UI_HEROPATHINFO));
    // The window is closed before the next case, or a box opened there would make the following
    // check pass or fail wrongly.
    GameUI::closeUI(UI_HEROPATHREWARD);
  }
}

TEST_F(HeroPathTest, OpeningABoxUnlocksTheBattleBehindIt) {
  OpenAt(3);
  game.Tap(Step(2));
  game.Tap("Panel/Center/Button");
  EXPECT_EQ(LookOfStep(2), "xiaoxiangzidakai");
  // The battle is redrawn at once, without the ladder being opened again.
  EXPECT_EQ(LookOfStep(3), "guanka_guo ready");
  EXPECT_EQ(game.LookOf(Step(3, "Sprite")).color, kWhite);
  game.Tap(Step(3));
  EXPECT_TRUE(game.IsOpen(UI_HEROPATHINFO));
}

TEST_F(HeroPathTest, OnlyButtonsThatExistAreRedrawn) {
  SetLength(2);
  // Opening box 2 would unlock step 3, for which this ladder of two has no button to redraw.
  OpenAt(3);
  game.Tap(Step(2));
  game.Tap("Panel/Center/Button");
  EXPECT_EQ(LookOfStep(2), "xiaoxiangzidakai");

  // Zero lies below the first step, and after closing the ladder step 1 has no button either. Both
  // calls must simply return, which is all that is checked.
  Get<HeroPath>().InitBtnBtIndex(0);
  GameUI::closeUI(UI_HEROPATH);
  Get<HeroPath>().InitBtnBtIndex(1);
}

TEST_F(HeroPathTest, CountsStarsTowardTheNextTroopLevelAndTellsOfARiseOnce) {
  run.stars = {{1, 3}, {3, 1}};
  OpenAt(5);
  EXPECT_EQ(game.Text(kStars), "Stars for troop level 2: 4/5");
  EXPECT_EQ(game.LookOf("Panel/Top/Star/Star").position.x,
            game.Find(kStars).GetComponent<Label>().GetLabelSize().x / 2 + 20);

  // The fifth star reaches the last troop level of this setup, so the label stops counting.
  run.stars[5] = 1;
  ladder.IsCorpsUpgrade = true;
  OpenAt(15);
  EXPECT_EQ(game.Text(kStars), "Your troops are at the top level");
  EXPECT_THAT(game.Prompts(), ElementsAre("600000(1, 2)", "600001"));
  // The notice of the rise is used up by the first opening, while the one for the finished ladder
  // comes again.
  OpenAt(15);
  EXPECT_THAT(game.Prompts(), ElementsAre("600001"));
}

TEST_F(HeroPathTest, AResetIsConfirmedAndThenUsedUp) {
  run.stars = {{1, 3}};
  run.openBoxes = {2};
  OpenAt(3);
  EXPECT_EQ(game.Text("Panel/Top/Refresh/Label"), "Resets left today: 1/1");
  EXPECT_EQ(game.LookOf("Panel/Top/Right/Sprite").color, kButtonBlue);
  game.Tap(kReset);
  EXPECT_THAT(game.Prompts(), ElementsAre(testing::StartsWith("10011")));
  game.No();
  EXPECT_THAT(game.Requests(), IsEmpty());

  game.Tap(kReset);
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre("HeroPathReset()"));
  // A reset takes back stars and opened boxes alike, so step 3 is locked behind box 2 again.
  EXPECT_EQ(LookOfStep(1), "guanka_guo ready");
  EXPECT_EQ(LookOfStep(2), "ZhuangBeiBaoXiang2Icon_2D");
  EXPECT_EQ(LookOfStep(3), "guanka locked");
  EXPECT_EQ(game.Text("Panel/Top/Refresh/Label"), "Resets left today: 0/1");
  EXPECT_EQ(game.LookOf("Panel/Top/Right/Sprite").color, kGrey);

  // The question from the confirmed reset is still unread and is dropped here, so that the next
  // check sees only the refusal.
  game.Prompts();
  game.Tap(kReset);
  EXPECT_THAT(game.Prompts(), ElementsAre("600002"));
}

}  // namespace

}  // namespace drossmere::headless
