/*
 * Drives the hub's tech tab and its detail window over a small table built by the fixture. OpenTab
 * shows the rows, a tap on a row opens the detail, and its yes button sends the research request,
 * whose answer spends the funds and puts a countdown into the row. When the countdown ends, the
 * row moves on to the next level's id. A row's widget name therefore changes with its level, from
 * Tech_200 to Tech_201, and the paths built by Row fit only level 0.
 */
#include "UI/Legion/Tech/LegionTech.h"
#include "UI/Legion/Tech/LegionTechInfo.h"
#include "headless/state/LegionTech.h"
#include "host/stores/DataLegion.h"
#include "host/tables/LegionTechs.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr const char* kGrid = "Panel/Tech/Scroll/Grid";
constexpr const char* kLeft = "Panel/Tech/Tabs/Left";
constexpr const char* kTechTab = "Panel/Tabs/Tech";
constexpr const char* kRight = "Panel/Tech/Tabs/Right";
/// The rows of tech n have the ids from n times this, level by level.
constexpr int kLegionTechStep = 100;

/// Techs 1 to 8 make the branch without attack, 11 to 15 the attack branch. Each has the levels 0
/// to 2; tech 1 raises the member cap by 5 a level, the others give passive buffs of 999
/// hundredths of a percent a level.
class LegionTechTest : public GameTest {
 protected:
  LegionTechTest() {
    Table<LegionTechRow>().Clear();
    Table<PassiveBuffRow>().Clear();
    auto& branches = Store<LegionTechBranches>();
    // The branches hold the ids of the level 0 rows, 100 to 800 and 1100 to 1500, and the tab
    // lists its techs from them.
    branches = {};
    for (int tech = 1; tech <= 15; ++tech) {
      if (tech > 8 && tech < 11) continue;
      AddTech(tech);
      (tech <= 8 ? branches.notAttack : branches.attack).push_back(tech * kLegionTechStep);
    }
    Store<LegionTechs>().researched.clear();
    legion.Level = 12;
    legion.LegionMoney() = 50000;
  }

  static void AddTech(int tech) {
    for (int level = 0; level <= 2; ++level) {
      LegionTechRow& row = EditRow<LegionTechRow>(tech * kLegionTechStep + level);
      row.TechId = tech;
      row.Name = Join("Tech ", tech);
      row.Image = Join("tech_", tech);
      row.Text = "Makes the legion stronger.";
      row.UpgradeNeedTime = 90;
      // The cost is that of leaving the level: 1000 from level 0, 2000 from level 1. Level 2 is
      // the last and gets none.
      if (level < 2) row.UpgradeNeedMoney = 1000 * (level + 1);
      if (tech == 1) {
        row.buffs = {1, 0, 5 * level};
      } else {
        row.PassiveBuff = row.index;
        // The buff row shares the tech row's id. Level 1 gives 9.99%, which the detail cuts to
        // "9%", and level 2 gives 19.98%, cut to "19%"; rounding would show 10 and 20.
        EditRow<PassiveBuffRow>(row.index).buffs = {0, 0, 999 * level};
      }
    }
  }

  void OpenTab() {
    GameUI::openUI(UI_LEGIONUI);
    game.Settle();
    game.Tap(kTechTab);
    game.Settle();
  }

  std::string Row(int tech, std::string_view child) const {
    return Join(kGrid, "/Tech_", tech * kLegionTechStep, "/", child);
  }

  DataLegion& legion = DataLegion::Instance();
};

TEST_F(LegionTechTest, TheAttackBranchOpensAtLegionLevelTen) {
  for (const int level : {9, 10}) {
    SCOPED_TRACE(level);
    legion.Level = level;
    OpenTab();
    game.Tap(kRight);
    // Below level ten the tap must leave the left tab checked and its eight rows in place.
    if (level < 10) {
      EXPECT_THAT(game.Prompts(), ElementsAre("100017(10)"));
      EXPECT_TRUE(game.IsChecked(kLeft));
      EXPECT_EQ(game.Rows(kGrid).size(), 8);
    } else {
      EXPECT_THAT(game.Prompts(), IsEmpty());
      EXPECT_THAT(game.Rows(kGrid),
                  ElementsAre("Tech_1100", "Tech_1200", "Tech_1300", "Tech_1400", "Tech_1500"));
    }
    game.Back();
  }
}

TEST_F(LegionTechTest, RowsAreReusedByPlaceAcrossBranches) {
  OpenTab();
  EXPECT_THAT(game.Rows(kGrid), ElementsAre("Tech_100", "Tech_200", "Tech_300", "Tech_400",
                                            "Tech_500", "Tech_600", "Tech_700", "Tech_800"));
  const Object first = game.Find(Row(1, ""));
  game.Tap(kRight);
  EXPECT_EQ(game.Rows(kGrid).size(), 5);
  // The same object now stands for tech 11: the first place was refilled and renamed, not created
  // anew.
  EXPECT_EQ(game.Find(Join(kGrid, "/Tech_1100")), first);
  game.Tap(kLeft);
  EXPECT_EQ(game.Rows(kGrid).size(), 8);
  EXPECT_EQ(game.Text(Row(4, "Name")), "Tech 4");
}

TEST_F(LegionTechTest, ANewTechShowsLevelZeroAndItsCost) {
  OpenTab();
  EXPECT_EQ(game.Text(Row(2, "Level")), "Level 0");
  EXPECT_EQ(game.Text(Row(2, "Cost/Label")), "1000");
  EXPECT_FALSE(game.IsShown(Row(2, "Time")));
  EXPECT_EQ(game.Text("Panel/Tech/Money"), "Legion funds: 50000");

  game.Tap(Row(2, ""));
  EXPECT_EQ(game.Text("Panel/Level"), "Level 0");
  EXPECT_EQ(game.Text("Panel/Time/Label"), "1m 30s");
  EXPECT_EQ(game.Text("Panel/Now/Label"), "0%");
  EXPECT_EQ(game.Text("Panel/Next/Label"), "9%");
}

TEST_F(LegionTechTest, TheDetailShowsTheEffectNowAndAtTheNextLevel) {
  struct Case {
    int row;
    const char* now;
    const char* next;
  };
  // The level passed is the rest of the row id, 102 % 100 = 2. At the highest level there is no
  // next row, so the next line repeats the current effect, as with +10 twice.
  for (const Case& c : {Case{100, "+0", "+5"}, Case{102, "+10", "+10"}, Case{301, "9%", "19%"},
                        Case{302, "19%", "19%"}}) {
    SCOPED_TRACE(c.row);
    Open<LegionTechInfo>().Init(*Table<LegionTechRow>().GetElement(c.row), c.row % 100);
    EXPECT_EQ(game.Text("Panel/Now/Label"), c.now);
    EXPECT_EQ(game.Text("Panel/Next/Label"), c.next);
    game.Back();
  }

  // Without the passive buff's row the lines stay as they were.
  Table<PassiveBuffRow>().Clear();
  Open<LegionTechInfo>().Init(*Table<LegionTechRow>().GetElement(301), 1);
  EXPECT_EQ(game.Text("Panel/Now/Label"), "");
  // The missing effect must not block the research itself.
  game.Tap("Panel/Yes");
  EXPECT_THAT(game.Requests(), ElementsAre("OnStartLegionTech(3)"));
  EXPECT_FALSE(game.IsOpen(UI_LEGIONTECHINFO));
}

TEST_F(LegionTechTest, AResearchShowsItsCountdownAndSpendsTheFunds) {
  OpenTab();
  game.Tap(Row(2, ""));
  game.Tap("Panel/Yes");
  EXPECT_THAT(game.Requests(), ElementsAre("OnStartLegionTech(2)"));
  EXPECT_EQ(legion.Money, 49000) << "the funds that the legion's other screens show";
  EXPECT_EQ(game.Text("Panel/Tech/Money"), "Legion funds: 49000");
  EXPECT_TRUE(game.IsShown(Row(2, "Time")));
  EXPECT_FALSE(game.IsShown(Row(2, "Cost")));
  EXPECT_EQ(game.Text(Row(2, "Time/Label")), "00:01:30");

  // A tech whose research runs does not open.
  game.Tap(Row(2, ""));
  EXPECT_FALSE(game.IsOpen(UI_LEGIONTECHINFO));

  // Waiting out the full 90 seconds ends the research, and the cost then shown is that of the next
  // step.
  game.Wait(90);
  game.Settle();
  EXPECT_EQ(game.Text(Join(kGrid, "/Tech_201/Level")), "Level 1");
  EXPECT_EQ(game.Text(Join(kGrid, "/Tech_201/Cost/Label")), "2000");
  EXPECT_TRUE(game.IsShown(Join(kGrid, "/Tech_201/Cost")));
}

TEST_F(LegionTechTest, TheRequestCarriesTheTechIdOfTheRowAndItsAnswerRedrawsThatRow) {
  // All levels get the new id, so the 42 in the request cannot come from 200 / 100 = 2. The
  // countdown then proves that the answer for tech 42 finds its way back to row 200.
  for (int level = 0; level <= 2; ++level) EditRow<LegionTechRow>(200 + level).TechId = 42;
  OpenTab();
  game.Tap(Row(2, ""));
  game.Tap("Panel/Yes");
  EXPECT_THAT(game.Requests(), ElementsAre("OnStartLegionTech(42)"));
  EXPECT_EQ(game.Text(Row(2, "Time/Label")), "00:01:30");
}

TEST_F(LegionTechTest, AResearchUnderWayAtTheStartRedrawsItsRowWhenItEnds) {
  auto record = std::make_shared<LegionTechResearchInfo>();
  record->Data = Table<LegionTechRow>().GetElement(300);
  record->IsOver = false;
  record->TechTimeCallBack.Start(60);
  Store<LegionTechs>().researched[3] = record;
  // The same record goes to the store, which the tab reads, and to the watch, which acts when its
  // countdown ends.
  WatchLegionTech(3, record);
  OpenTab();
  EXPECT_EQ(game.Text(Row(3, "Time/Label")), "00:01:00");

  game.Wait(60);
  game.Settle();
  EXPECT_EQ(game.Text(Join(kGrid, "/Tech_301/Level")), "Level 1");
  EXPECT_TRUE(game.IsShown(Join(kGrid, "/Tech_301/Cost")));
}

TEST_F(LegionTechTest, ARedrawReachesOnlyTheBranchOnScreen) {
  OpenTab();
  game.Tap(kRight);
  auto& researched = Store<LegionTechs>().researched;
  for (const int tech : {2, 12}) {
    auto record = std::make_shared<LegionTechResearchInfo>();
    record->Level = 1;
    record->Data = Table<LegionTechRow>().GetElement(tech * kLegionTechStep + 1);
    researched[tech] = record;
  }
  // UpdateTechItem takes the level 0 id, as the branches hold it, even for a record already at
  // level 1. 200 belongs to the branch that is not shown, so no row may change; 1200 turns its row
  // into Tech_1201.
  Get<LegionTech>().UpdateTechItem(200);
  EXPECT_THAT(game.Rows(kGrid),
              ElementsAre("Tech_1100", "Tech_1200", "Tech_1300", "Tech_1400", "Tech_1500"));
  Get<LegionTech>().UpdateTechItem(1200);
  EXPECT_THAT(game.Rows(kGrid),
              ElementsAre("Tech_1100", "Tech_1201", "Tech_1300", "Tech_1400", "Tech_1500"));
  // A tech without a record leaves its row as it is.
  Get<LegionTech>().UpdateTechItem(1300);
  EXPECT_EQ(game.Text(Join(kGrid, "/Tech_1300/Level")), "Level 0");
}

TEST_F(LegionTechTest, SpentFundsLowerTheStoreWhileTheHubIsClosed) {
  OpenTab();
  game.Back();
  Get<LegionTech>().ClientUpdateLegionMoney(1500);
  // With the hub closed there is no row to redraw, and the call must still pass. The funds fall
  // all the same, 50000 - 1500 = 48500.
  Get<LegionTech>().UpdateTechItem(200);
  EXPECT_EQ(legion.LegionMoney(), 48500);
}

}  // namespace

}  // namespace drossmere::headless
