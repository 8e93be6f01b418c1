/*
 * Checks the window that lists legions to join, from the list request through searching to the
 * answer on a join. Some tests go through the server's side: they type and tap, then compare
 * requests, rows and DataLegion. Others hand lists and updates straight to AddLegion to reach
 * states the server's list does not give. Reading the requests also takes them, so each
 * expectation covers what was asked since the last read.
 */
#include "UI/Legion/Join/AddLegion.h"
#include "headless/state/LegionJoin.h"
#include "host/stores/DataLegion.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr std::string_view kGrid = "Panel/Scroll/Grid";

class AddLegionTest : public GameTest {
 protected:
  AddLegionTest() : GameTest("new") {}

  void OpenList() {
    game.Show(UI_ADDLEGION);
    // Takes the opening request as well, so a test that follows sees its own requests alone.
    EXPECT_THAT(game.Requests(), ElementsAre("AskLegionList(\"\")"));
  }

  // Rows are named by legion id, so legion 12's name is at "Panel/Scroll/Grid/12/Name".
  std::string Row(int legionId, std::string_view child) const {
    return Join(kGrid, "/", legionId, "/", child);
  }

  LegionDirectory& directory = Store<LegionDirectory>();
};

TEST_F(AddLegionTest, TheListShowsTheServersLegionsAndASearchReplacesThem) {
  OpenList();
  // Rows keep the order of the list received and are not sorted by id: 57 comes before 12.
  EXPECT_THAT(game.Rows(kGrid), ElementsAre("57", "12", "31", "44", "63", "71", "80"));
  EXPECT_EQ(game.Text(Row(12, "Name")), "Iron Tide");
  EXPECT_EQ(game.Text(Row(12, "Level")), "Level 5");
  EXPECT_EQ(game.Text(Row(12, "Members")), "24 members");

  // The search ignores case and matches inside the name: "harb" finds Red Harbour, 57.
  game.Type("Panel/Search/Input", "harb");
  game.Tap("Panel/Search/Button");
  EXPECT_THAT(game.Requests(), ElementsAre("AskLegionList(\"harb\")"));
  EXPECT_THAT(game.Rows(kGrid), ElementsAre("57"));

  game.Type("Panel/Search/Input", "Nobody by this name");
  game.Tap("Panel/Search/Button");
  EXPECT_THAT(game.Rows(kGrid), IsEmpty());
  // Drops the request of the failed search, which would otherwise appear beside the refresh below.
  game.Requests();

  game.Tap("Panel/Refresh");
  // Refresh asks with an empty name although the last search text was typed into the field.
  EXPECT_THAT(game.Requests(), ElementsAre("AskLegionList(\"\")"));
  EXPECT_EQ(game.Rows(kGrid).size(), 7U);
}

TEST_F(AddLegionTest, TheRowOffersJoiningByItsMark) {
  auto& list = Open<AddLegion>();
  game.Settle();
  const struct {
    int isValidate;
    bool join;
    bool label;
  } cases[]{{0, true, false}, {1, true, false}, {2, false, true}, {3, false, true}};
  std::vector<LegionListInfo> legions;
  // Every row starts with mark 2, not offering, and ids 90 to 93 keep the cases apart. Marks 0 and
  // 1 must then turn the offer on, while mark 3 shows the label because nothing changed it.
  for (const auto& each : cases) legions.push_back({90 + each.isValidate, "Test", 1, 1, 2});
  list.SetLegionList(legions);
  list.InitAddLegion();
  for (const auto& each : cases) {
    // A mark that is none of the three leaves the row as it was: here, not offering.
    list.UpdateLegionList({90 + each.isValidate, "Test", 1, 1, each.isValidate});
    EXPECT_EQ(game.IsShown(Row(90 + each.isValidate, "Join")), each.join) << each.isValidate;
    EXPECT_EQ(game.IsShown(Row(90 + each.isValidate, "State")), each.label) << each.isValidate;
  }
}

TEST_F(AddLegionTest, NothingIsBuiltBeforeAListAndAKeptListOutlivesTheWindow) {
  auto& list = Open<AddLegion>();
  game.Settle();
  list.InitAddLegion();
  EXPECT_THAT(game.Rows(kGrid), IsEmpty());

  GameUI::closeUI(UI_ADDLEGION);
  // The list is set on a closed window. Reopening shows no rows by itself; they appear once
  // InitAddLegion runs again, from the list that was kept.
  list.SetLegionList(std::vector<LegionListInfo>{{5, "Lone Pines", 2, 4, 0}});
  list.InitAddLegion();
  GameUI::openUI(UI_ADDLEGION);
  game.Settle();
  EXPECT_THAT(game.Rows(kGrid), IsEmpty());
  list.InitAddLegion();
  EXPECT_THAT(game.Rows(kGrid), ElementsAre("5"));
}

TEST_F(AddLegionTest, AskingALegionThatVerifiesLeavesARowThatWaits) {
  OpenList();
  game.Tap(Row(12, "Join"));
  EXPECT_THAT(game.Requests(), ElementsAre("AddLegion(12)"));
  // The request leaves the player outside the legion, so the row swaps its button for the label
  // and the window stays in use.
  EXPECT_FALSE(game.IsShown(Row(12, "Join")));
  EXPECT_TRUE(game.IsShown(Row(12, "State")));
  EXPECT_FALSE(DataLegion::Instance().InLegion());

  // The legion shows as asked after a later search too.
  game.Tap("Panel/Refresh");
  EXPECT_FALSE(game.IsShown(Row(12, "Join")));
}

TEST_F(AddLegionTest, AnOpenLegionTakesThePlayerInAndAFullOneRefuses) {
  OpenList();
  // A refusal must leave the button in place, so the player can try again.
  game.Tap(Row(44, "Join"));
  EXPECT_THAT(game.Prompts(), ElementsAre("130046"));
  EXPECT_TRUE(game.IsShown(Row(44, "Join")));

  // Holding the answers opens a gap between request and reply, in which the row may not change
  // yet; passing false lets the reply through.
  HoldAnswers();
  game.Tap(Row(57, "Join"));
  EXPECT_TRUE(game.IsShown(Row(57, "Join"))) << "nothing changes before the answer";
  HoldAnswers(false);
  EXPECT_FALSE(game.IsOpen(UI_ADDLEGION)) << "a member has no legion to choose any more";
  // Legion 57 stands first in the directory, and its member count there includes the new player.
  EXPECT_EQ(directory.legions.front().members, 19);
  EXPECT_EQ(DataLegion::Instance().LegionId, 57);
  EXPECT_EQ(DataLegion::Instance().LegionName, "Red Harbour");
  EXPECT_EQ(DataLegion::Instance().Boss, "Maelis Crowe");
}

TEST_F(AddLegionTest, AnUpdateReachesOnlyTheRowsShownNow) {
  OpenList();
  game.Type("Panel/Search/Input", "Iron");
  game.Tap("Panel/Search/Button");
  game.Requests();
  auto& list = Get<AddLegion>();
  // Legion 57 was filtered out by the search, so its update must not add a row; the update for 12
  // changes the row in place.
  list.UpdateLegionList({57, "Red Harbour", 6, 29, 2});
  EXPECT_THAT(game.Rows(kGrid), ElementsAre("12"));
  list.UpdateLegionList({12, "Iron Tide", 6, 25, 2});
  EXPECT_EQ(game.Text(Row(12, "Members")), "25 members");
  EXPECT_EQ(game.Text(Row(12, "Level")), "Level 6");
}

}  // namespace

}  // namespace drossmere::headless
