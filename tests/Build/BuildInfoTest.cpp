/*
 * Checks the window that describes a building: its title, model, lines of figures and bars. The
 * fixture puts a single building into the city and keeps a reference to its level row, so a test
 * changes the row and calls OpenAs to see the window drawn from the new values. OpenAs writes the
 * kind into the building's table row before it opens the window, because the kind decides which
 * figures are listed. Figures then reads the grid back as plain strings for comparison.
 */
#include "UI/Build/BuildInfo.h"
#include "headless/server/Buildings.h"
#include "headless/state/City.h"
#include "headless/state/Units.h"
#include "host/tables/Units.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr int kKind = 77;
// A second table id. One test places such a building beside the first for its income, another
// turns the first building into it.
constexpr int kMine = 500;
// With no index in the path this is the first bar of the grid, which for the main city is the
// population and not the coins.
constexpr const char* kBar = "Panel/Grid/Silder/Bar";
constexpr const char* kBarText = "Panel/Grid/Silder/Bar/Label";

/// The city's only building, at level 1 of 4. It stores 8000 coins and earns 1000.
class BuildInfoTest : public GameTest {
 protected:
  BuildInfoTest() {
    // Replaces the whole list, so buildings the city started with add nothing to the income or
    // population shown.
    Store<City>().buildings = {building};
    EditRow<BuildingRow>(kKind).BuildText = "Keeps watch.";
    // Gives the kind its levels 2 to 4. The last one has 600 * 4 = 2400 hit points, which is the
    // full length of a wall's bar.
    for (const int number : {2, 3, 4})
      EditRow<BuildingLevelRow>(LevelRowId(kKind, number)).WallHP = 600 * number;
    level.Name = "Tower";
    level.File = "Art/Model/NewBuild/Flag";
    level.MaxStore = {ITEM_ID::MONEY, 8000};
    level.Earnings = {ITEM_ID::MONEY, 1000};
    SetItem(ITEM_ID::MONEY, 2000);
  }

  void OpenAs(BUILDTYPE type) {
    // Goes by the building's current TableId, so a test that changes the table id must do so
    // before calling this.
    EditRow<BuildingRow>(building->TableId).Type = type;
    Open<BuildInfo>().Init(building);
    game.Settle();
  }

  /// Each line as it reads, and each bar as "caption: value".
  Strings Figures() const {
    Strings figures;
    int lines = 0;
    int bars = 0;
    for (const std::string& name : game.Rows("Panel/Grid")) {
      // Children of the grid share their names, so lines and bars are counted apart and addressed
      // by an index that starts at 1. Children with other names, such as WallPlace, are passed
      // over.
      if (name == "lv") figures.push_back(game.Text(Join("Panel/Grid/lv[", ++lines, "]")));
      if (name != "Silder") continue;
      const std::string row = Join("Panel/Grid/Silder[", ++bars, "]");
      figures.push_back(Join(game.Text(row + "/Label"), ": ", game.Text(row + "/Bar/Label")));
    }
    return figures;
  }

  // The bonus belongs to the row of the player's rank, in ten-thousandths: 500 adds 5 percent,
  // which is 50 on earnings of 1000.
  void SetRefineryBonus(int perTenThousand) {
    EditRow<RankRow>(player.Rank).mybuff.field2 = perTenThousand;
  }

  // Must stay above the level reference: members are initialised in the order of their
  // declaration.
  const BuildingRef building = AddBuilding(kKind);
  BuildingLevelRow& level = EditRow<BuildingLevelRow>(LevelRowId(kKind, 1));
};

TEST_F(BuildInfoTest, OpensFromTheActionBarAndCloses) {
  EditRow<BuildingRow>(kKind).Type = BUILDTYPE::FLAG;
  SelectBuilding(building);
  game.Tap("Panel/Grid/Button0");
  EXPECT_EQ(game.Text("Panel/BG/Title/TitleText"), "Tower");
  EXPECT_EQ(game.Text("Panel/ModelTable/lv"), "Lv.1");
  EXPECT_EQ(game.Text("Panel/ModelTable/miaoshu"), "Keeps watch.");
  EXPECT_EQ(game.LookOf("Panel/ModelT/Flag").scale, Vector3(25, 25, 25));

  game.Tap("Panel/BG/Close");
  EXPECT_FALSE(game.IsOpen(UI_BUILDINFO));
}

TEST_F(BuildInfoTest, ReplacesItsModelAndFallsBackWhenOneIsMissing) {
  OpenAs(BUILDTYPE::Depot);
  level.File = "Art/Model/NewBuild/Lost";
  OpenAs(BUILDTYPE::Depot);
  EXPECT_THAT(game.Rows("Panel/ModelT"), ElementsAre("YinChaoChang_LV1"));
}

TEST_F(BuildInfoTest, ListsTheFiguresOfEachKind) {
  // Troop 10000 takes its population from row 10001. With 30 owned at 1 each and room for 40, the
  // population bar stands at 0.75.
  Store<Army>().troops = {{10000, {.owned = 30}}};
  EditRow<CorpsRow>(10001).Population = 1;
  CounterOf(Counter::Population).max = 40;
  // The city's income of 1,200 comes from this building alone. The building shown is no earner
  // while it is the main city, so its own 1,000 is not added.
  EditRow<BuildingLevelRow>(LevelRowId(kMine, 1)).Earnings = {ITEM_ID::MONEY, 1200};
  AddBuilding(kMine);
  SetRefineryBonus(0);
  level.Max = 15;
  // Read as hundredths of a percent this is 8.5%. The factory reads it as seconds when the timer
  // type is 1, while the Tech line stays a percentage even then.
  level.Timer = 850;
  level.WallHP = 600;

  const struct {
    BUILDTYPE type;
    int timerType;
    Strings figures;
    std::optional<double> firstBar;
  } cases[] = {
      {BUILDTYPE::MainCity,
       0,
       {"Population: 30/40", "Coins in store: 2,000/8,000", "The city earns 1,200 coins an hour."},
       0.75},
      {BUILDTYPE::Factory, 0, {"Its queue holds 15 units.", "Training takes 8.5% less time."}, {}},
      {BUILDTYPE::Factory,
       1,
       {"Its queue holds 15 units.", "Training takes 850 seconds less."},
       {}},
      {BUILDTYPE::Assets, 0, {"Coins earned in an hour: 1,000", "Ready to collect: 0/8,000"}, 0},
      {BUILDTYPE::Depot, 0, {"Coins in store: 2,000/8,000"}, 0.25},
      {BUILDTYPE::Wall, 0, {"Hit points: 600/2400"}, 0.25},
      {BUILDTYPE::Institute, 0, {"Study time saved: 8.5%"}, 0.25},
      {BUILDTYPE::Tech, 1, {"Research time saved: 8.5%"}, 0.25},
      {BUILDTYPE::FLAG, 0, {"Population: 30/40"}, 0.75},
      {BUILDTYPE::Decorate, 0, {}, {}},
  };
  for (const auto& [type, timerType, figures, firstBar] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    level.TimerType = timerType;
    OpenAs(type);
    EXPECT_EQ(Figures(), figures);
    // An empty value means that no bar is checked. The 0 given for Assets is a real expectation:
    // its bar must be empty.
    if (firstBar) {
      EXPECT_DOUBLE_EQ(game.Fill(kBar), *firstBar);
    }
  }
}

TEST_F(BuildInfoTest, AddsTheRefineriesBonusUnrounded) {
  // One second of four has passed when the window is opened, hence the bar near 0.25. The
  // tolerance leaves room for time spent in the openings.
  building->GatherTimeCallBack.Start(4);
  game.Wait(1);
  // On earnings of 1000, a bonus of 5 gives 1000 * 5 / 10000 = 0.5, which whole numbers would
  // lose.
  for (const auto& [bonus, text] : {std::pair{500, "50"}, {5, "0.5"}, {12345, "1,234.5"}}) {
    SetRefineryBonus(bonus);
    OpenAs(BUILDTYPE::Assets);
    EXPECT_EQ(Figures().front(), Join("Coins earned in an hour: 1,000[00ff00]+", text, "[-]"));
  }
  EXPECT_NEAR(game.Fill(kBar), 0.25, 0.05);
}

TEST_F(BuildInfoTest, TheMineHasNoBonusAndCountsItsShiftDown) {
  SetRefineryBonus(500);
  // Done before OpenAs, which then sets the kind on the mine's row. The bonus of 500 set above
  // must leave no trace in the figures.
  building->TableId = kMine;
  BuildingLevelRow& mine = EditRow<BuildingLevelRow>(LevelRowId(kMine, 1));
  mine.Earnings = {ITEM_ID::RARE, 40};
  mine.EarningsType = 1;
  building->GatherTimeCallBack.Start(10);
  OpenAs(BUILDTYPE::Assets);
  game.Wait(5);
  EXPECT_THAT(Figures(),
              ElementsAre("Diamonds found in a shift: 40", "The shift ends in: 00:00:05"));
  EXPECT_NEAR(game.Fill(kBar), 0.5, 0.01);

  // The ten seconds are now over, so the reopened window has no time left to count and its bar is
  // empty, not full.
  game.Wait(5);
  OpenAs(BUILDTYPE::Assets);
  EXPECT_EQ(game.Text(kBarText), "");
  EXPECT_EQ(game.Fill(kBar), 0);
}

TEST_F(BuildInfoTest, AWallShowsSixPostsIfItHasALayout) {
  OpenAs(BUILDTYPE::Wall);
  EXPECT_THAT(game.Rows("Panel/Grid"), ElementsAre("Silder"));

  level.WallLayout = 90;
  // The empty middle entry keeps its place, so the grenadiers stand at the third post. The posts
  // after them are filled up with blanks to make six.
  EditRow<WallLayoutRow>(90).Wall = {Int2{10001, 4}, Int2{}, Int2{20001, 2}};
  OpenAs(BUILDTYPE::Wall);
  EXPECT_THAT(game.Rows("Panel/Grid"), ElementsAre("Silder", "WallPlace"));
  EXPECT_THAT(game.Column("Panel/Grid/WallPlace/IconGrid", "Icon"),
              ElementsAre("riflemen", "", "grenadiers", "", "", ""));
}

}  // namespace

}  // namespace drossmere::headless
