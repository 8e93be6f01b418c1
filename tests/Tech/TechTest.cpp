/*
 * Drives the tech list and the research window by taps and checks the texts, prompts and requests
 * that follow. The fixture writes the building's offer and the rows of two tech levels into the
 * tables, then gives the player exactly the price of one step. A test changes rows, stock or
 * player level first and opens the window afterwards, so that the screen is built from the changed
 * values.
 */
#include "headless/server/Buildings.h"
#include "headless/state/City.h"
#include "headless/state/Research.h"
#include "host/stores/TechAttribute.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr int kOptics = 910000;
constexpr const char* kRows = "Panel/techClip/Grid";
constexpr const char* kRow = "Panel/techClip/Grid/Tech9";

/// A building that offers one tech, which stands at level 3. The player can just pay the next.
class TechTest : public GameTest {
 protected:
  TechTest() {
    level.Tech = {kOptics};
    level.Timer = 0;
    Store<Techs>().levels[kOptics] = 3;
    now.Name = "Optics";
    now.Image = "lens";
    now.Text = "Range +3.";
    now.UpgradePlayerLv = 9;
    now.UpgradeNeedMoney = 1000;
    now.UpgradeNeedRare = 20;
    now.UpgradeNeedTime = 600;
    EditRow<TechLevelRow>(kOptics + 4).Text = "Range +4.";
    player.Level = 9;
    SetItem(ITEM_ID::MONEY, 1000);
    SetItem(ITEM_ID::RARE, 20);
  }

  void OpenList() {
    Host().windows.CloseAll();
    SelectBuilding(building);
    game.Tap("Panel/Grid/Button10");
  }

  void OpenResearch() {
    OpenList();
    game.Tap(kRow);
  }

  // Members are initialised in this order before the constructor body runs. The building has to
  // come first, because both the level row and the expected request are worked out from it.
  const BuildingRef building = FindBuilding(BUILDTYPE::Tech);
  BuildingLevelRow& level =
      EditRow<BuildingLevelRow>(LevelRowId(building->TableId, building->Level));
  // A row's key is the tech's id plus a level: 910003 holds the price of leaving level 3, and
  // 910004 the text of level 4.
  TechLevelRow& now = EditRow<TechLevelRow>(kOptics + 3);
  const std::string request = Call("MakeTech", building->BuildId, kOptics);
};

TEST_F(TechTest, RowsStandInTheTextOrderOfTheLevelTheyNeed) {
  EditRow<TechLevelRow>(920000).UpgradePlayerLv = 5;
  EditRow<TechLevelRow>(930000).UpgradePlayerLv = 10;
  // Rows are named after the player level they need and sorted as text, so "10" comes before "5"
  // and "9". 940000 gets no level row here and is left out.
  level.Tech = {kOptics, 920000, 930000, 940000};
  OpenList();
  EXPECT_THAT(game.Rows(kRows), ElementsAre("Tech10", "Tech5", "Tech9"));
  EXPECT_THAT(game.Column(kRows, "NeedPlayerLv/Level"), ElementsAre("Lv.10", "", ""));
  EXPECT_THAT(game.Column(kRows, "Label"), ElementsAre("Level 0", "Level 0", "Level 3"));
  EXPECT_EQ(game.Text(Join(kRow, "/Describe")), "Range +3.");
  EXPECT_THAT(game.Column(Join(kRows, "/Tech5/Grid"), "Number"), ElementsAre("0", "0"));

  level.Tech = {};
  OpenList();
  EXPECT_THAT(game.Rows(kRows), IsEmpty());
}

TEST_F(TechTest, OnlyTheCoinsAreReducedAndOnlyTheBuildingShortensTheTime) {
  SetBuff(PASSIVEBUFF_TYPE::DEC_TECH_MONEY_COST, 25);
  SetBuff(PASSIVEBUFF_TYPE::DEC_TECH_TIME_COST, 50);
  // 1000 takes a tenth off the time, 600 to 540 seconds. The time buff of 50 would show in the
  // label if it counted.
  level.Timer = 1000;
  SetItem(ITEM_ID::MONEY, 750);
  OpenList();
  EXPECT_THAT(game.Column(Join(kRow, "/Grid"), "Number"), ElementsAre("750", "20"));

  game.Tap(kRow);
  EXPECT_EQ(game.Text("Panel/Bg/TitleText"), "Optics");
  EXPECT_EQ(game.Picture("Panel/Image/Icon"), "lens");
  EXPECT_EQ(game.Text("Panel/Image/Lv"), "Level 4");
  EXPECT_EQ(game.Text("Panel/Image/Text"), "Range +4.");
  EXPECT_EQ(game.Text("Panel/time/Label"), "9m 0s");

  game.Tap("Panel/Yes");
  EXPECT_THAT(game.Requests(), ElementsAre(request));
  EXPECT_EQ(player.Money() + player.Rare(), 0);
  game.Wait(539);
  EXPECT_EQ(TechAttribute::GetTechLevel(kOptics), 3);
  game.Wait(1);
  EXPECT_EQ(TechAttribute::GetTechLevel(kOptics), 4);
}

TEST_F(TechTest, LevelAndRareStopTheResearchAndOnlyBoughtCoinsLeadOn) {
  HoldAnswers();
  player.Level = 8;
  SetItem(ITEM_ID::RARE, 15);
  SetItem(ITEM_ID::MONEY, 400);
  OpenResearch();
  game.Tap("Panel/Yes");
  player.Level = 9;
  game.Tap("Panel/Yes");
  // Agreeing to the missing 20 - 15 = 5 Diamonds sends nothing and leaves the window open for the
  // next tap.
  game.Yes();
  game.Tap("Panel/Yes");
  EXPECT_THAT(game.Prompts(), ElementsAre("110100(9)", "110003(5 Diamonds)", "110003(600 Coins)"));
  EXPECT_THAT(game.Requests(), IsEmpty());

  // The level drops below the needed 9 again before the coins are confirmed. The request still
  // goes out, so that path does not test the level a second time.
  player.Level = 8;
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre(request));
  EXPECT_FALSE(game.IsOpen(UI_TECH_TIPS));
  EXPECT_FALSE(game.IsOpen(UI_TECH));
}

TEST_F(TechTest, TheTopLevelShowsItsOwnValuesAndCancelLeavesTheList) {
  Store<Techs>().levels[kOptics] = 4;
  // Keeps the row's name at Tech9, which kRow relies on.
  EditRow<TechLevelRow>(kOptics + 4).UpgradePlayerLv = 9;
  OpenResearch();
  EXPECT_EQ(game.Text("Panel/Image/Lv"), "Level 4");
  EXPECT_EQ(game.Text("Panel/Image/Text"), "Range +4.");
  game.Tap("Panel/No");
  EXPECT_FALSE(game.IsOpen(UI_TECH_TIPS));

  game.Tap(kRow);
  game.Tap("Panel/Yes");
  EXPECT_THAT(game.Prompts(), ElementsAre("110208"));
}

TEST_F(TechTest, ASecondResearchIsSentAndIsTheServersToRefuse) {
  // The building is already busy, yet the window sends the request; the refusal costs no coins.
  StartOperation(building, 60, [] {});
  building->IsSeekHelp = false;
  OpenResearch();
  game.Tap("Panel/Yes");
  EXPECT_THAT(game.Requests(), ElementsAre(request));
  EXPECT_THAT(game.Prompts(), ElementsAre("110203"));
  EXPECT_EQ(player.Money(), 1000);
}

}  // namespace

}  // namespace drossmere::headless
