/*
 * These tests follow a ladder battle from the step's button through the enemy preview and the
 * fight back to the ladder, and cover inviting a hero and recruiting troops on the way. The
 * fixture fills the troop pictures and the recruits on offer. A test sets the player's progress in
 * run, opens the ladder at a step and taps through the windows. Winning moves the player on and
 * can raise the troop level, which changes the recruits shown afterwards.
 */
#include "UI/FIGHTING_MAINUI/FightPaths.h"
#include "host/tables/Units.h"
#include "tests/HeroPath/LadderTest.h"

namespace drossmere::headless {

namespace {

constexpr const char* kAttack = "Panel/BtnGrid/Attack";
constexpr const char* kHeroes = "Panel/Panel/Grid";
constexpr const char* kRecruit = "Panel/Center/Button";
constexpr int kPikemen = 910000;
constexpr int kArchers = 920000;
constexpr int kUnknownCorps = 990000;
constexpr int kHero = 91;

class HeroPathBattleTest : public LadderTest {
 protected:
  HeroPathBattleTest() {
    // A picture's key is the corps id plus its level, so pikemen of level 2 are at 910002. Archers
    // have no row for level 2, and the unknown corps has none at all.
    EditRow<CorpsRow>(kPikemen + 1).Image = "pikemen";
    EditRow<CorpsRow>(kPikemen + 2).Image = "halberdiers";
    EditRow<CorpsRow>(kArchers + 1).Image = "archers";
    offers.recruits = {{kPikemen, 1, 10}, {kArchers, 1, 6}, {kUnknownCorps, 1, 2}};
  }

  /// Fights the battle at a step to "win" or "lose", and comes back to the ladder through the city.
  void Fight(int step, std::string_view outcome) {
    game.Tap(Step(step));
    game.Tap(kAttack);
    game.Cause("deploy");
    game.Tap(FightPaths::kStart);
    game.Cause(outcome);
    game.Tap("Corvel/OK");
    game.Tap(kHubButton);
  }
};

TEST_F(HeroPathBattleTest, ShowsTheEnemiesAndAttacksALaterStepWithoutAHero) {
  offers.enemies[3] = {{kPikemen, 2, 12}, {kUnknownCorps, 1, 5}, {}, {kArchers, 1, 4}};
  run.openBoxes = {2};
  OpenAt(3);
  game.Tap(Step(3));
  EXPECT_EQ(game.Text("Panel/Title"), "Place 3");
  // Slots keep their places: a corps without a row and an empty entry leave gaps, and the archers
  // stay fourth instead of moving up.
  EXPECT_THAT(game.Column("Panel/Grid", "IconCorp"), ElementsAre("halberdiers", "", "", "archers"));
  EXPECT_THAT(game.Column("Panel/Grid", "Number"), ElementsAre("12", "", "", "4"));

  game.Tap(kAttack);
  EXPECT_THAT(game.Requests(), Contains("HeroPathAttack(3)"));
  EXPECT_THAT(game.Scenes(), ElementsAre("LoadLevel(FIGHTING, PATH_OF_HERO, 3)"));
}

TEST_F(HeroPathBattleTest, ALostBattleIsFoughtAgainAndAWonOneLeadsOn) {
  run.stars = {{1, 2}};
  // Battle 3 lies behind box 2, so the box must be open before the battle can be entered.
  run.openBoxes = {2};
  OpenAt(3);
  Fight(3, "lose");
  EXPECT_THAT(game.Requests(), ElementsAre("HeroPathAttack(3)", "AskStartAttackHeroPath()"));
  EXPECT_THAT(game.Prompts(), IsEmpty());
  EXPECT_FALSE(game.IsOpen(UI_HEROPATHCORPS));
  EXPECT_TRUE(game.IsShown(Step(3, "Mark")));
  EXPECT_FALSE(game.IsShown(Step(4, "Mark")));

  Fight(3, "win");
  EXPECT_THAT(game.Prompts(), ElementsAre("600000(1, 2)")) << "the fifth star raises the troops";
  // The recruits are now shown at level 2 although they were offered at level 1. The pikemen
  // become halberdiers, and the archers' slot is empty for want of a level 2 row.
  EXPECT_THAT(game.Column("Panel/Center/Grid", "Icon"), ElementsAre("halberdiers", "", ""));
  // A win brings three stars here; with the 2 from step 1 that makes the five that raise the
  // troops.
  EXPECT_TRUE(game.Find(Step(3, "Star/Grid/Star3")).GetComponent<Checkbox>().IsChecked());
  EXPECT_TRUE(game.IsShown(Step(4, "Mark")));
  EXPECT_FALSE(game.IsShown(Step(5, "Mark"))) << "its box is still closed";
}

TEST_F(HeroPathBattleTest, TheLastWinEndsTheLadderWithoutRecruits) {
  run.openBoxes = {12};
  OpenAt(13);
  Fight(13, "win");
  EXPECT_THAT(game.Prompts(), ElementsAre("600001"));
  EXPECT_FALSE(game.IsOpen(UI_HEROPATHCORPS));
}

TEST_F(HeroPathBattleTest, TheFirstBattleWaitsForAnInvitedHero) {
  EditRow<HeroRow>(kHero).Name = "Ada";
  // The second hero has the player id -1 and is shown as a mercenary, whatever name comes with it.
  // The third has no hero row, so its card stays unfilled, down to the raw "{0}" in its label.
  offers.heroes = {{kHero, 7, "Wren", 501, 4200, 1'000'000},
                   {kHero, -1, "Nobody", 0, 900, 0},
                   {kHero + 1, 8, "Lost", 502, 1, 0}};
  OpenAt(1);
  game.Tap(Step(1));
  game.Tap(kAttack);
  // With no hero invited, the attack button asks for the list of heroes and sends no attack.
  EXPECT_THAT(game.Requests(), ElementsAre("AskHeroList()"));
  EXPECT_THAT(game.Column(kHeroes, "Name"), ElementsAre("Wren-Ada", "Mercenary-Ada", ""));
  EXPECT_THAT(game.Column(kHeroes, "Atk"), ElementsAre("Power 4200", "Power 900", "Power {0}"));
  EXPECT_THAT(game.Column(kHeroes, "RankIcon"), ElementsAre("rank_general", "rank_private", ""));

  game.Tap("Panel/Panel/Grid/CopyItem[1]/Button");
  // The invitation carries the owner's id and the hero's own id, not the table id 91 that two of
  // the entries share.
  EXPECT_THAT(game.Requests(), ElementsAre("InviteHero(7, 501)"));
  game.Tap("UI_HEROPATHLIST:Panel/Bg/Close");
  HoldAnswers();
  game.Tap(kAttack);
  EXPECT_THAT(game.Requests(), ElementsAre("HeroPathAttack(1)"));
}

TEST_F(HeroPathBattleTest, RecruitsTheLastChoiceOfThisOpeningOnly) {
  game.Show(UI_HEROPATHCORPS);
  EXPECT_THAT(game.Column("Panel/Center/Grid", "Icon"), ElementsAre("pikemen", "archers", ""));
  EXPECT_THAT(game.Column("Panel/Center/Grid", "Label"), ElementsAre("10", "6", ""));
  // The slot of the unknown corps is no control at all, so it cannot be chosen.
  EXPECT_THAT(game.Controls(), Not(Contains(game.Find("Panel/Center/Grid/CopyItem[3]"))));
  game.Tap("Panel/Center/Grid/CopyItem[1]");
  game.Back();

  OpenAt(1);
  game.Tap(kRecruit);
  // The pikemen were chosen before going back; that choice is forgotten, so the button has nothing
  // to send.
  EXPECT_THAT(game.Requests(), IsEmpty());
  game.Tap("Panel/Center/Grid/CopyItem[1]");
  game.Tap("Panel/Center/Grid/CopyItem[2]");
  // A second choice replaces the first, so there is one mark and one corps in the request.
  EXPECT_THAT(game.Column("Panel/Center/Grid", "Chosen/Mark"), ElementsAre("", "(chosen)", ""));
  game.Tap(kRecruit);
  EXPECT_THAT(game.Requests(), ElementsAre(Call("RecruitCorps", kArchers)));
  EXPECT_FALSE(game.IsOpen(UI_HEROPATHCORPS));

  OpenAt(1);
  EXPECT_FALSE(game.IsOpen(UI_HEROPATHCORPS));
}

}  // namespace

}  // namespace drossmere::headless
