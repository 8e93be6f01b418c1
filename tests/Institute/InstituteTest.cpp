/*
 * Tests the institute, where a troop type is raised by a level or advanced to its next form, from
 * the list of types through both confirmation windows to the request sent. The fixture edits the
 * data rows and the player's holdings directly, and the windows are opened afterwards so that they
 * display the edited values. Prompts and requests are read after each action, and reading removes
 * them, so a check sees what has happened since the last one. Time is then let pass to see a step
 * take effect.
 */
#include "headless/server/Buildings.h"
#include "headless/state/City.h"
#include "headless/state/Units.h"
#include "host/stores/CorpsAttribute.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

// The paths below contain this number as text, so kRow has to change together with it.
constexpr int kPikes = 910000;
constexpr int kLevel = 12;
constexpr const char* kList = "Panel/insClip";
constexpr const char* kRows = "Panel/insClip/Grid";
constexpr const char* kRow = "Panel/insClip/Grid/Corps910000";
constexpr const char* kAdvance = "Panel/LeftBtn";
// Colour of the name once a troop has advanced; kAmber is the background for a troop that has
// advanced or has a stage set.
constexpr Color kGreen = Color::Rgb(0, 255, 0);
constexpr Color kAmber = Color::Rgb(255, 202, 88);

/// An institute that raises one type, which stands at level 12. The player can just pay its step.
class InstituteTest : public GameTest {
 protected:
  // The members declared further down are already set when this body runs, so it can edit the rows
  // they refer to.
  InstituteTest() {
    LevelOf(*institute).Name = "Academy";
    LevelOf(*institute).Corps = {kPikes};
    LevelOf(*institute).Timer = 0;
    troop.level = kLevel;

    // Different figures for the two rows make a value on screen show which row and field it came
    // from: 13 is the hit points of the present level, 23 those of the next.
    Fill(now, "Pikes", 10);
    Fill(next, "Halberds", 20);
    now.UpgradePlayerLv = 10;
    now.UpgradeNeedMoney = 1000;
    now.UpgradeNeedRare = 20;
    now.UpgradeNeedTime = 1000;
    // Level, coins and rare goods match the needs exactly, so a test that lowers one of them by a
    // little makes the step fail on that alone.
    player.Level = 10;
    SetItem(ITEM_ID::MONEY, 1000);
    SetItem(ITEM_ID::RARE, 20);
    SetItem(ITEM_ID::CRYSTAL_ID, 0);
  }

  static void Fill(CorpsRow& row, const std::string& name, int figure) {
    row.Name = name;
    row.Image = name + "_icon";
    row.Property = name + " hold the line.";
    row.File = "Art/Model/Corps/Riflemen";
    row.Attack = figure + 1;
    row.Armor = figure + 2;
    row.Hp = figure + 3;
    row.AttackDistance = figure + 4;
    row.NeedResource = {ITEM_ID::MONEY, figure * 100};
  }

  // The row is found by type and level and is shared, so buildings of one type and level would be
  // edited together.
  static BuildingLevelRow& LevelOf(const BuildingInfo& building) {
    return EditRow<BuildingLevelRow>(LevelRowId(building.TableId, building.Level));
  }

  // Clears away prompts and windows first, so a test can change rows and call this again in a
  // loop, starting from the same place.
  void OpenList() {
    Host().prompts.DismissAll();
    Host().windows.CloseAll();
    SelectBuilding(institute);
    game.Tap("Panel/Grid/Button4");
  }

  void OpenStep() {
    OpenList();
    game.Tap(kRow);
  }

  // A stage other than kInvalidInt32 makes the tap on the row lead to the advance window instead
  // of the level window.
  void OpenAdvanceFor(int crystals) {
    now.Stage = 1;
    now.UpgradeNeedCrystal = crystals;
    OpenStep();
  }

  Color RowColor(std::string_view path) { return game.LookOf(Join(kRow, "/", path)).color; }

  // Joins prefix and path as they are, so one of the two has to bring the slash between them.
  Strings TextsAt(std::string_view prefix, const Strings& paths) {
    Strings texts;
    for (const std::string& path : paths) texts.push_back(game.Text(Join(prefix, path)));
    return texts;
  }

  // Expects exactly one request, so a step sent twice fails as well. Both step windows are
  // checked, whichever of them was used.
  void ExpectSentAndClosed() {
    EXPECT_THAT(game.Requests(), ElementsAre(Call("CorpsUpgrade", institute->BuildId, kPikes)));
    for (const ScreenKey key : {UI_INSTITUTE, UI_INSTITUTE_ITMEINFO, UI_CORPSADVANCE}) {
      EXPECT_FALSE(game.IsOpen(key)) << key.name;
    }
  }

  const BuildingRef institute = FindBuilding(BUILDTYPE::Institute);
  Troop& troop = Store<Army>().troops[kPikes];
  // A row's number is the type plus the level: 910012 for the present level and 910013 for the one
  // after it.
  CorpsRow& now = EditRow<CorpsRow>(kPikes + kLevel);
  CorpsRow& next = EditRow<CorpsRow>(kPikes + kLevel + 1);
};

TEST_F(InstituteTest, LevelsAreShownWithoutThoseGainedByAdvancing) {
  troop.advanceLevels = 2;
  now.UpgradePlayerLv = 11;
  LevelOf(*institute).Corps = {920000, kPikes};
  OpenList();
  EXPECT_EQ(game.Text("Panel/WindowBg/Title/Label"), "Academy");
  EXPECT_THAT(game.Rows(kRows), ElementsAre("Corps910000")) << "a type without a row is left out";
  // The level displayed is 12 less the 2 gained by advancing. The player is at 10 and the row
  // needs 11, so the needed level is shown as well.
  EXPECT_THAT(TextsAt(kRow, {"/Name", "/Lv", "/NeedPlayerLv/Level", "/info/Label", "/info1/Label",
                             "/info3/Label", "/info2/Label"}),
              ElementsAre("Pikes", "Level 10", "Lv.11", "11", "12", "13", "14"));
  EXPECT_TRUE(game.IsShown(Join(kRow, "/NeedPlayerLv")));

  game.Tap(kRow);
  // Here info3 has the armor and info1 the hit points, the other way round than in the list, and
  // info2 has the cost instead of the range. The picture's label is the next level, again without
  // the two advances: 13 - 2 = 11.
  EXPECT_THAT(TextsAt("Panel/", {"Bg/Title/TitleText", "Bg/Title/Label", "Image/Label",
                                 "info/Label", "info3/Label", "info1/Label", "info2/Label"}),
              ElementsAre("Pikes", "Level 10 → 11", "11", "11 → 21", "12 → 22", "13 → 23",
                          "1,000 → 2,000"));
  EXPECT_EQ(game.Picture("Panel/Image/Icon"), "Halberds_icon");
  EXPECT_EQ(game.LookOf("Panel/Bg/Title/TitleText").color, kGreen);
  EXPECT_EQ(game.LookOf("Panel/Image/BG").color, kAmber);
}

TEST_F(InstituteTest, ARowsColoursAndWindowFollowItsAdvance) {
  const struct {
    int advanceLevels, stage;
    Color name, background;
    ScreenKey window;
  } cases[]{
      {0, kInvalidInt32, kWhite, kWhite, UI_INSTITUTE_ITMEINFO},
      {0, 0, kWhite, kAmber, UI_CORPSADVANCE},
      {1, kInvalidInt32, kGreen, kAmber, UI_INSTITUTE_ITMEINFO},
  };
  for (const auto& one : cases) {
    troop.advanceLevels = one.advanceLevels;
    now.Stage = one.stage;
    OpenList();
    EXPECT_EQ(RowColor("Name"), one.name);
    EXPECT_EQ(RowColor("BG4"), one.background);
    EXPECT_FALSE(game.IsShown(Join(kRow, "/NeedPlayerLv")));
    game.Tap(kRow);
    EXPECT_TRUE(game.IsOpen(one.window)) << one.window.name;
  }
}

TEST_F(InstituteTest, OnlyCostsAboveZeroHaveACellAndOnlyCoinsAreReduced) {
  SetBuff(PASSIVEBUFF_TYPE::CORPS_UP_MONEY, 10);
  const struct {
    int coins, rare, crystals;
    Strings cells;
  } cases[]{
      {1000, 20, 5, {"900", "20", "[ff0000]5"}},
      {0, 21, kInvalidInt32, {"[ff0000]21"}},
      {kInvalidInt32, kInvalidInt32, kInvalidInt32, {}},
  };
  for (const auto& [coins, rare, crystals, cells] : cases) {
    now.UpgradeNeedMoney = coins;
    now.UpgradeNeedRare = rare;
    now.UpgradeNeedCrystal = crystals;
    OpenList();
    EXPECT_EQ(game.Column(Join(kRow, "/Grid"), "Number"), cells);
  }

  // Goes on with the last case, where no cost is set, so the step goes through and the coins stay
  // untouched.
  game.Tap(kRow);
  game.Tap("Panel/Yes");
  ExpectSentAndClosed();
  EXPECT_EQ(player.Money(), 1000) << "an unset cost is free";
}

TEST_F(InstituteTest, TheBuffShortensTheTimeBeforeTheBuildingDoes) {
  now.UpgradeNeedTime = 2000;
  SetBuff(PASSIVEBUFF_TYPE::CORPS_UP_TIME, 50);
  const struct {
    int type, timer;
    // The buff halves 2000 seconds to 1000. Type 0 then takes off 500 parts in 10,000, leaving
    // 950, and type 1 takes off 60 seconds, leaving 940; applied first, those 60 would have left
    // 970. A timer longer than the rest stops at zero.
    const char* shown;
  } cases[]{{0, 500, "15m 50s"}, {1, 60, "15m 40s"}, {1, 5000, "0s"}};
  for (const auto& [type, timer, shown] : cases) {
    LevelOf(*institute).TimerType = type;
    LevelOf(*institute).Timer = timer;
    OpenStep();
    EXPECT_EQ(game.Text("Panel/time/Label"), shown);
  }
}

TEST_F(InstituteTest, LevelAndRareStopAStepAndOnlyBoughtCoinsLeadOn) {
  // Keeps the first pass from taking effect. Otherwise the institute would be busy and its button
  // hidden when the second pass opens the list.
  HoldAnswers();
  for (const bool advance : {false, true}) {
    const char* const confirm = advance ? kAdvance : "Panel/Yes";
    SCOPED_TRACE(confirm);
    now.Stage = advance ? 1 : kInvalidInt32;
    player.Level = 9;
    SetItem(ITEM_ID::RARE, 15);
    SetItem(ITEM_ID::MONEY, 400);
    OpenStep();

    // The tests run in the order level, rare goods, coins. The first tap stops at the level,
    // although rare goods and coins are short too.
    game.Tap(confirm);
    EXPECT_THAT(game.Prompts(), ElementsAre("110100(10)"));
    player.Level = 10;
    game.Tap(confirm);
    // Buys the missing 5, but doesn't go on to the step; the button has to be tapped again, and
    // then the coins are found short by 1000 - 400 = 600.
    game.Yes();
    EXPECT_THAT(game.Prompts(), ElementsAre("110003(5 Diamonds)"));
    game.Tap(confirm);
    EXPECT_THAT(game.Prompts(), ElementsAre("110003(600 Coins)"));
    EXPECT_THAT(game.Requests(), IsEmpty());
    // The level is too low again by the time the coins are bought. The step is still sent, so this
    // answer goes straight on without repeating the level test.
    player.Level = 9;
    game.Yes();
    ExpectSentAndClosed();
  }
}

TEST_F(InstituteTest, ALevelUpTestsNoCrystalsAndRunsAsTheInstitutesOperation) {
  // The player has no crystals, yet the level window neither asks for them nor stops; the advance
  // window does test them.
  now.UpgradeNeedCrystal = 5;
  OpenStep();
  game.Tap("Panel/Yes");
  ExpectSentAndClosed();
  EXPECT_THAT(game.Prompts(), IsEmpty());
  EXPECT_EQ(player.Money() + player.Rare(), 0);
  EXPECT_TRUE(institute->IsOperate);
  EXPECT_FALSE(game.IsShown("Panel/Grid/Button4"));

  // The step takes 1000 seconds: one second before the end nothing has changed, and then the level
  // rises while the count of advances stays at 0.
  game.Wait(999);
  EXPECT_EQ(troop.level, kLevel);
  game.Wait(1);
  EXPECT_EQ(troop.level, kLevel + 1);
  EXPECT_EQ(troop.advanceLevels, 0);
  EXPECT_TRUE(game.IsShown("Panel/Grid/Button4"));
}

TEST_F(InstituteTest, AtTheTopLevelBothWindowsRepeatThePresentValues) {
  // The troop is now on the second row and has no further one, so old and new values both come
  // from it: 21 → 21.
  troop.level = kLevel + 1;
  OpenStep();
  EXPECT_EQ(game.Text("Panel/Image/Label"), "13");
  EXPECT_EQ(game.Picture("Panel/Image/Icon"), "Halberds_icon");
  EXPECT_EQ(game.Text("Panel/info/Label"), "21 → 21");
  game.Tap("Panel/Yes");
  EXPECT_THAT(game.Prompts(), ElementsAre("110209"));

  // The second row is the present one at this level, so its stage is what now selects the advance
  // window.
  next.Stage = 1;
  OpenStep();
  EXPECT_THAT(TextsAt("Panel/", {"Right/Name", "Info/Info1/New"}), ElementsAre("Halberds", "21"));
}

TEST_F(InstituteTest, TheAdvanceWindowSetsBothFormsSideBySide) {
  now.NewModel = 1;
  now.colour = {255, 0, 0};
  now.AdvanceScale = {30, 30, 2};
  next.NewModel = 2;
  next.AdvancePos = {70, -40, -5};
  OpenAdvanceFor(0);
  EXPECT_THAT(TextsAt("Panel/", {"Left/Name", "Right/Name", "Text", "TimeInfo/Label"}),
              ElementsAre("Pikes", "Halberds", "Halberds hold the line.", "16m 40s"));
  // The last figure is the resource needed, written without the separator that the level window
  // uses.
  EXPECT_THAT(game.Column("Panel/Info", "Old"), ElementsAre("11", "13", "12", "1000"));
  EXPECT_THAT(game.Column("Panel/Info", "New"), ElementsAre("21", "23", "22", "2000"));

  const char* const left = "Panel/Left/Model/Riflemen";
  const char* const right = "Panel/Right/Model/Riflemen";
  // The first row sets no position and the second no scale, so these get the defaults: (-70, -45,
  // -10) and, on the right, (40, 40, 1).
  EXPECT_EQ(game.LookOf(left).position, Vector3(-70, -45, -10));
  EXPECT_EQ(game.LookOf(left).scale, Vector3(30, 30, 2));
  EXPECT_EQ(game.LookOf(left).color, kRed);
  EXPECT_EQ(game.Widget<ModelState>(left).variant, 0);
  EXPECT_EQ(game.LookOf(right).position, Vector3(70, -40, -5));
  EXPECT_EQ(game.LookOf(right).scale, Vector3(40, 40, 1));
  EXPECT_EQ(game.Widget<ModelState>(right).variant, 2);

  // Without a position of its own the right model gets the same default as the left one, not its
  // mirror image.
  next.AdvancePos = {};
  OpenStep();
  EXPECT_EQ(game.LookOf(right).position, Vector3(-70, -45, -10));
}

TEST_F(InstituteTest, MissingCrystalsAreConfirmedAtTheirPrice) {
  SetItem(ITEM_ID::CRYSTAL_ID, 7);
  SetItem(ITEM_ID::GOLD, 5);
  OpenAdvanceFor(10);
  game.Tap(kAdvance);
  // 7 of 10 crystals are there, so 3 are missing, at 2 gold apiece. The player has 5 gold, which
  // is 1 short of the 6.
  EXPECT_THAT(game.Prompts(), ElementsAre("100019(3, Crystals, 6, Gold)"));
  game.No();
  EXPECT_THAT(game.Prompts(), IsEmpty());

  game.Tap(kAdvance);
  game.Yes();
  EXPECT_THAT(game.Prompts(), Contains("110003(1 Gold)"));
  // Buying the last piece of gold ends this attempt without a request and leaves the list open.
  // The next tap asks about the crystals again, and this time the gold covers them.
  game.Yes();
  EXPECT_THAT(game.Requests(), IsEmpty());
  EXPECT_TRUE(game.IsOpen(UI_INSTITUTE));

  game.Tap(kAdvance);
  game.Yes();
  ExpectSentAndClosed();
  // Nothing is left over: 6 gold paid for 3 crystals, and those with the 7 in stock made up the
  // 10.
  EXPECT_EQ(player.Gold() + DataItem::GetItemCount(ITEM_ID::CRYSTAL_ID), 0);
  game.Wait(1000);
  EXPECT_EQ(CorpsAttribute::GetCorpsData(kPikes), &next);
  EXPECT_EQ(troop.advanceLevels, 1);
}

TEST_F(InstituteTest, AfterBoughtCoinsMissingCrystalsAreASecondOffer) {
  SetItem(ITEM_ID::MONEY, 0);
  OpenAdvanceFor(10);
  game.Tap(kAdvance);
  game.Yes();
  // The same prompt as for coins, with the crystals' own amount, and not the one that names a
  // price in gold. Both are listed because the prompts weren't read in between.
  EXPECT_THAT(game.Prompts(), ElementsAre("110003(1,000 Coins)", "110003(10 Crystals)"));
  EXPECT_THAT(game.Requests(), IsEmpty());
  game.Yes();
  ExpectSentAndClosed();
}

TEST_F(InstituteTest, TheArrowsSlideToAnotherInstituteIfThereIsOne) {
  OpenList();
  EXPECT_FALSE(game.IsShown("Panel/SwitchBuild/Left"));

  const BuildingRef annex = AddBuilding(institute->TableId);
  // Both buildings are of one type, so their levels have to differ for this to leave the name
  // "Academy" alone.
  LevelOf(*annex).Name = "Annex";
  LevelOf(*annex).Corps = {10000, kPikes};
  OpenList();
  game.Tap("Panel/SwitchBuild/Left");
  // The old content stays while the list slides 20 to the left; the other institute's rows are
  // there once the slide is over and the list is back at its place and fully visible.
  EXPECT_EQ(game.Text("Panel/WindowBg/Title/Label"), "Academy");
  ASSERT_TRUE(game.TweenOf(kList, TweenKind::Position));
  EXPECT_THAT(game.TweenOf(kList, TweenKind::Position)->to, ElementsAre(-20, -47.5, 0, 0));
  game.Wait(0.1);
  EXPECT_EQ(game.Text("Panel/WindowBg/Title/Label"), "Annex");
  EXPECT_THAT(game.Rows(kRows), ElementsAre("Corps10000", "Corps910000"));
  EXPECT_EQ(game.LookOf(kList).position, Vector3(0, -47.5, -1));
  EXPECT_EQ(game.LookOf(kList).color.a, 1);

  // Leaves a single institute while the screen is open. The arrow can still be tapped but has
  // nowhere to go, so no slide starts.
  std::erase(Store<City>().buildings, institute);
  game.Tap("Panel/SwitchBuild/Right");
  EXPECT_FALSE(game.TweenOf(kList, TweenKind::Position));

  game.Tap(kRow);
  game.Tap("Panel/Yes");
  // The request names the institute slid to, not the one with which the list was opened.
  EXPECT_THAT(game.Requests(), ElementsAre(Call("CorpsUpgrade", annex->BuildId, kPikes)));
}

}  // namespace

}  // namespace drossmere::headless
