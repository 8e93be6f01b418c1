/*
 * Checks the action bar that appears when a building is selected: which buttons it offers and what
 * they send or open. A test first sets the player's level, the legion or the building's state,
 * since the bar is put together from these, then selects a building and reads the captions or taps
 * a button by its number. StartUpgrading takes a selected building into an upgrade and uses up
 * that request, so later checks see only what follows. HoldAnswers keeps the server's replies back
 * where the bar must change, or stay as it is, without one.
 */
#include "UI/Build/BuildOper.h"
#include "headless/server/Buildings.h"
#include "headless/state/City.h"
#include "host/stores/DataLegion.h"
#include "host/stores/DataPveMap.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

class BuildOperTest : public GameTest {
 protected:
  BuildingRef Select(BUILDTYPE type) {
    BuildingRef building = SelectSampleBuilding(type);
    game.Settle();
    return building;
  }

  Strings Captions() const { return game.Column("UI_WORKING:Panel/Grid", "BtnName"); }

  // The building must already be selected, as the first tap goes to the bar on show and the second
  // to the upgrade window it opens. A failing ASSERT leaves this helper but not the test that
  // called it.
  void StartUpgrading(const BuildingRef& building) {
    game.Tap("Panel/Grid/Button1");
    game.Tap("Panel/RightInfo/Button");
    ASSERT_THAT(game.Requests(), ElementsAre(Call("BuildUpgrade", building->BuildId)));
  }
};

TEST_F(BuildOperTest, OffersTheButtonsOfTheKindAtThePlayersLevel) {
  using enum BUILDTYPE;
  // The order of the captions counts as well: a flag has Upgrade before Info, unlike a depot. Wall
  // and MEDAL are tried one level below their limit and exactly at it, because the extra button
  // comes with the limit itself.
  const struct {
    BUILDTYPE type;
    int level;
    Strings captions;
  } cases[]{
      {MainCity, 1, {"Info", "Upgrade"}},
      {Factory, 1, {"Info", "Upgrade", "Train"}},
      {Assets, 1, {"Info", "Upgrade"}},
      {Decorate, 1, {}},
      {Depot, 1, {"Info", "Upgrade"}},
      {Institute, 1, {"Upgrade", "Improve troops"}},
      {Tech, 1, {"Research", "Upgrade"}},
      {AirSupport, 1, {"Planes"}},
      {Wall, Common::DEPLOYMENT_LEVEL - 1, {"Info", "Upgrade"}},
      {Wall, Common::DEPLOYMENT_LEVEL, {"Info", "Upgrade", "Defence"}},
      {MEDAL, Common::LUCKY_LOTTERY_LEVEL - 1, {"Medals"}},
      {MEDAL, Common::LUCKY_LOTTERY_LEVEL, {"Medals", "Lucky draw"}},
      {LEGION, 1, {"Legion"}},
      {FLAG, 1, {"Upgrade", "Info"}},
      {HeroHome, 1, {"Heroes"}},
      {Queue, 1, {}},
  };
  for (const auto& [type, level, captions] : cases) {
    // Set before the selection, which is when the bar chooses its buttons.
    player.Level = level;
    Select(type);
    EXPECT_EQ(Captions(), captions) << "kind " << static_cast<int>(type) << " at level " << level;
  }
}

TEST_F(BuildOperTest, ABusyBuildingOffersHelpOnlyInALegion) {
  using enum BUILDTYPE;
  // Asking for help needs both a legion and a building that may still ask, and then stands alone
  // on the bar. A busy factory keeps its usual buttons in spite of both. A legion id of 0 means no
  // legion.
  const struct {
    BUILDTYPE type;
    bool upgrading;
    bool mayAsk;
    int legion;
    Strings captions;
  } cases[]{
      {Depot, true, true, 31, {"Ask for help"}},
      {Depot, true, true, 0, {"Finish now"}},
      {Depot, true, false, 31, {"Finish now"}},
      {Institute, false, true, 31, {"Ask for help"}},
      {Institute, false, true, 0, {"Upgrade", "Finish now"}},
      {Tech, false, true, 31, {"Ask for help"}},
      {Tech, false, false, 31, {"Research", "Upgrade"}},
      {Factory, false, true, 31, {"Info", "Upgrade", "Train"}},
  };
  for (const auto& [type, upgrading, mayAsk, legion, captions] : cases) {
    const BuildingRef building = FindBuilding(type);
    building->IsUpgrading = upgrading;
    // The building is either upgrading or carrying out an operation, never both. The same building
    // returns in several cases, so its three flags are set afresh each time.
    building->IsOperate = !upgrading;
    building->IsSeekHelp = mayAsk;
    DataLegion::Instance().LegionId = legion;
    Select(type);
    EXPECT_EQ(Captions(), captions) << "kind " << static_cast<int>(type) << ", legion " << legion;
  }
}

TEST_F(BuildOperTest, AskingForHelpTurnsIntoTheSpeedUpAtOnce) {
  const BuildingRef wall = Select(BUILDTYPE::Wall);
  StartUpgrading(wall);
  // Held back only now, so that the upgrade itself has been answered. The new caption then cannot
  // come from a reply to the call for help. The help button also relies on the player starting out
  // in a legion.
  HoldAnswers();
  game.Tap("Panel/Grid/Button12");
  EXPECT_THAT(game.Requests(), ElementsAre(Call("OnSeekHelp", wall->BuildId)));
  EXPECT_THAT(Captions(), ElementsAre("Finish now"));
}

TEST_F(BuildOperTest, ASpeedUpGoesToTheBuildingThatAskedWhateverIsSelectedSince) {
  // Without a legion the bar offers the speed-up straight away instead of the call for help.
  DataLegion::Instance().LegionId = 0;
  const BuildingRef wall = Select(BUILDTYPE::Wall);
  // Noted before the upgrade starts, because finishing it raises the level by one.
  const int level = wall->Level;
  StartUpgrading(wall);

  game.Tap("Panel/Grid/Button2");
  game.No();
  EXPECT_THAT(game.Requests(), IsEmpty());

  game.Tap("Panel/Grid/Button2");
  // The question is still open while the selection moves to the depot. The answer must act on the
  // wall, so the building is fixed when the question is put, not when it is answered.
  Select(BUILDTYPE::Depot);
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre(Call("BuildSpeedUp", wall->BuildId)));
  EXPECT_EQ(wall->Level, level + 1);
  EXPECT_TRUE(game.IsOpen(UI_WORKING));
}

TEST_F(BuildOperTest, AnOperationIsFinishedWithNoTestOfItsPrice) {
  DataLegion::Instance().LegionId = 0;
  // The prompt below asks for 3 gold and the player has none, yet agreeing still sends the
  // request: the client leaves the price to the server.
  SetItem(ITEM_ID::GOLD, 0);
  const BuildingRef institute = Select(BUILDTYPE::Institute);
  StartOperation(institute, 150, [] {});
  game.Tap("Panel/Grid/Button14");
  EXPECT_THAT(game.Prompts(), ElementsAre("10000(3 Gold)"));
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre(Call("FastFinished", institute->BuildId)));
}

TEST_F(BuildOperTest, TheLegionButtonLeadsToTheOwnLegionOrToTheList) {
  // The first half relies on the player starting out in a legion. The id is set to 0 afterwards,
  // and the same button then leads to the list.
  Select(BUILDTYPE::LEGION);
  game.Tap("Panel/Grid/Button11");
  EXPECT_THAT(game.Requests(), ElementsAre("LegionPeoples()"));
  EXPECT_TRUE(game.IsOpen(UI_LEGIONUI));
  game.Back();

  DataLegion::Instance().LegionId = 0;
  game.Tap("Panel/Grid/Button11");
  EXPECT_THAT(game.Requests(), ElementsAre("AskLegionList(\"\")"));
  EXPECT_TRUE(game.IsOpen(UI_ADDLEGION));
  // Each also holds for an empty list, so errors are permitted here but not required.
  EXPECT_THAT(game.Errors(), testing::Each(HasSubstr("has no list")));
}

TEST_F(BuildOperTest, TheDefenceFormationIsAskedForUntilOneIsStored) {
  // A reply could store a formation and change what the second tap does, so the test holds it back
  // and stores one itself.
  HoldAnswers();
  DataPveMap::Instance().formationDefense.clear();
  Select(BUILDTYPE::Wall);
  game.Tap("Panel/Grid/Button5");
  EXPECT_THAT(game.Requests(), ElementsAre("AskDefFormation()"));
  // The first tap only asks. It does not go on to the scene by itself, and a second tap is needed
  // once a formation is there.
  EXPECT_THAT(game.Scenes(), IsEmpty());

  DataPveMap::Instance().formationDefense = {{.tableId = 10000}};
  game.Tap("Panel/Grid/Button5");
  EXPECT_THAT(game.Requests(), IsEmpty());
  EXPECT_THAT(game.Scenes(), ElementsAre("LoadLevel(FIGHTING, FORMATION)"));
}

}  // namespace

}  // namespace drossmere::headless
