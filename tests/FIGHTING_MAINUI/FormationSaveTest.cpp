/*
 * Tests the window in which a lineup is saved to or loaded from one of two presets, and how it
 * draws them. The first test goes through the battle screen, saving and loading in turn. The
 * others write formation1 directly and show the window alone, which makes positions, sizes and
 * pictures easy to state.
 */
#include "host/stores/DataPveMap.h"
#include "tests/FIGHTING_MAINUI/BattleTest.h"

namespace drossmere::headless {

namespace {

using FormationSaveTest = BattleTest;

// The grids that hold the units of the first and the second preset.
const std::string kFirst = "Panel/Content/Items1";
const std::string kSecond = "Panel/Content/Items2";

TEST_F(FormationSaveTest, ASavedPresetShowsNextTimeAndReplacesTheDeployment) {
  EditRow<CorpsRow>(kTanks + 1).Image = "tank";
  DataPveMap::Instance().formation1.clear();
  Load();
  game.Cause("deploy 60000");
  game.Tap(kLineup + "bg/save");
  // The title's check tells the two uses of the window apart: checked for saving, unchecked for
  // loading.
  EXPECT_TRUE(game.IsChecked("Panel/WindowBg/Title"));
  game.Tap("Panel/Back/BG2");
  EXPECT_THAT(game.Requests(), ElementsAre("SaveFormation(1)"));
  EXPECT_FALSE(game.IsOpen(UI_FORMATIONSAVE));

  game.Cause("deploy 10000");
  game.Tap(kLineup + "bg/load");
  EXPECT_FALSE(game.IsChecked("Panel/WindowBg/Title"));
  EXPECT_THAT(game.Rows(kFirst), IsEmpty());
  EXPECT_THAT(game.Column(kSecond, "Icon"), ElementsAre("tank"));
  // Loading first takes the rifleman back, then places the tank: 5 and 2 - 1 = 1.
  game.Tap("Panel/Back/BG2");
  EXPECT_THAT(game.Column(kBefore + "Grid", "Number"), ElementsAre("5", "1"));

  game.Tap(kLineup + "bg/load");
  // The first preset is empty, so loading it clears the field. Loading sends no request.
  game.Tap("Panel/Back/BG1");
  EXPECT_THAT(game.Column(kBefore + "Grid", "Number"), ElementsAre("5", "2"));
  EXPECT_THAT(game.Requests(), IsEmpty());
}

TEST_F(FormationSaveTest, AUnitIsDrawnAtItsPlaceInItsSize) {
  EditRow<CorpsRow>(kRiflemen + 1).Size = {2, 1};
  EditRow<CorpsRow>(kTanks + 1).Size = {2, 2};
  DataPveMap::Instance().formation1 = {{3, 1, kRiflemen}, {0, 0, kTanks}};
  game.Show(UI_FORMATIONSAVE);
  // A cell is 57 wide, so place (3, 1) lies at 3 * 57 = 171 and 57. The background of two cells is
  // 2 * 57 - 2 = 112, that of one is 55. The icon stays square at 55 for each cell of the shorter
  // side.
  EXPECT_EQ(game.LookOf(kFirst + "/Item[1]").position, Vector3(171, 57));
  EXPECT_EQ(game.LookOf(kFirst + "/Item[1]/BG").scale, Vector3(112, 55, 1));
  EXPECT_EQ(game.LookOf(kFirst + "/Item[1]/Icon").scale, Vector3(55, 55, 1));
  EXPECT_EQ(game.LookOf(kFirst + "/Item[2]/BG").scale, Vector3(112, 112, 1));
  EXPECT_EQ(game.LookOf(kFirst + "/Item[2]/Icon").scale, Vector3(110, 110, 1));
}

TEST_F(FormationSaveTest, AHerosPictureFollowsItsStarsAndUnknownUnitsAreSkipped) {
  Formation& preset =
      DataPveMap::Instance().formation1 = {{.tableId = 990000}, {.tableId = 99, .isHero = true}};
  for (const int hero : {11, 12, 13}) {
    EditRow<HeroRow>(hero).Head = {"plain", "bronze", "silver"};
    preset.push_back({.tableId = hero, .isHero = true});
  }
  // One star picks the second picture. Seven stars go past the end and take the last one, and hero
  // 13, who is not owned, gets the first.
  Own(11, 1);
  Own(12, 7);
  game.Show(UI_FORMATIONSAVE);
  EXPECT_THAT(game.Column(kFirst, "Icon"), ElementsAre("bronze", "silver", "plain"));
}

}  // namespace

}  // namespace drossmere::headless
