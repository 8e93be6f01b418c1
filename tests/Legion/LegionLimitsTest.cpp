/*
 * Checks the window that lists which posts hold which rights, and a donation panel that works as a
 * component on its own. The fixture replaces the rights table with three rows whose patterns
 * differ, so a mixed-up column shows. The rows are created over several frames, which is why tests
 * settle the game before they read the grid.
 */
#include "UI/Legion/LegionDonate.h"
#include "host/LuaManager.h"
#include "host/ResourceManager.h"
#include "host/tables/Legion.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr std::string_view kRows = "Panel/Scroll/Grid";

class LegionLimitsTest : public GameTest {
 protected:
  // The last four values stand for posts 1 to 4: 1 gives the right and kInvalidInt32 withholds it.
  // Row 2 therefore ticks Post1 and Post2, and row 3 ticks Post1 and Post3.
  LegionLimitsTest() {
    Table<LegionLimitsRow>().Clear();
    EditRow<LegionLimitsRow>(1) = {1, "Donate", 1, 1, 1, 1};
    EditRow<LegionLimitsRow>(2) = {2, "Pass applications", 1, 1, kInvalidInt32, kInvalidInt32};
    EditRow<LegionLimitsRow>(3) = {3, "Sort the armoury", 1, kInvalidInt32, 1, kInvalidInt32};
  }
};

TEST_F(LegionLimitsTest, EachRightMarksThePostsThatHoldIt) {
  game.Show(UI_LEGIONLIMITS);
  game.Settle();
  EXPECT_THAT(game.Column(kRows, "Name"),
              ElementsAre("Donate", "Pass applications", "Sort the armoury"));
  EXPECT_THAT(game.Column(kRows, "Post1"), ElementsAre("tick", "tick", "tick"));
  EXPECT_THAT(game.Column(kRows, "Post2"), ElementsAre("tick", "tick", ""));
  EXPECT_THAT(game.Column(kRows, "Post3"), ElementsAre("tick", "", "tick"));
  EXPECT_THAT(game.Column(kRows, "Post4"), ElementsAre("tick", "", ""));
}

TEST_F(LegionLimitsTest, RowsComeOneAFrameAndAlternateFromTheFirstAtEachOpening) {
  // An odd number of rows makes the second opening count: if the alternation carried on from the
  // first, the fourth row drawn would start it with limits_bar_alt.
  for (int opening = 0; opening < 2; ++opening) {
    GameUI::openUI(UI_LEGIONLIMITS);
    game.Step();
    // After a single frame the grid must still be incomplete.
    EXPECT_LT(game.Rows(kRows).size(), 3U);
    game.Settle();
    ASSERT_EQ(game.Rows(kRows).size(), 3U);
    const Strings bars = [&] {
      Strings pictures;
      for (const Object row : Host().tree.Children(game.Find(kRows))) {
        pictures.push_back(Host().tree.Widget<SpriteState>(row.FindChild("Bar"))->sprite);
      }
      return pictures;
    }();
    EXPECT_THAT(bars, ElementsAre("limits_bar", "limits_bar_alt", "limits_bar"));
    GameUI::closeUI(UI_LEGIONLIMITS);
    game.Settle();
  }
}

TEST_F(LegionLimitsTest, ThePanelOfItsOwnDonatesCoinsOneSupplyOrTen) {
  game.Show(UI_LEGIONLIMITS);
  game.Settle();
  // The panel is built from its prefab under an open window's root and gets its component by hand,
  // so the buttons are tapped as objects and not by path.
  const Object panel = ResourceManager::InstantiateGameObjectFromResource(
      "Prog/Legion/LegionDonate", Host().windows.RootOf(UI_LEGIONLIMITS));
  LuaManager::AddComponent<LegionDonate>(panel);
  EXPECT_EQ(Host().tree.Widget<LabelState>(panel.FindChild("Count"))->text, "Today: 1/5");
  for (const char* button : {"Money", "Goods", "MaxGoods"}) game.Tap(panel.FindChild(button));
  EXPECT_THAT(game.Requests(), ElementsAre("DonateMoney()", "DonateGoods()", "DonateMaxGoods()"));
}

}  // namespace

}  // namespace drossmere::headless
