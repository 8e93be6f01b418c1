/*
 * Checks the window that offers a building's next level: the price, time and requirements, the
 * bars comparing now with next, and the questions asked before the request goes out. The fixture
 * sets up a kind with three levels whose first row holds the cost of the step to level 2. A test
 * edits rows or counters, calls OpenAs to draw the window from them, then taps the upgrade button
 * and answers prompts. What was sent is compared with the prepared request.
 */
#include "UI/Build/BuildUpgrade.h"
#include "headless/state/City.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr int kKind = 77;
// The table id by which a requirement names the headquarters, the building the fixture finds as
// MainCity.
constexpr int kHeadquarters = 100;
constexpr const char* kUpgrade = "Panel/RightInfo/Button";
constexpr const char* kPrice = "Panel/RightInfo/Button/Label";
constexpr const char* kRequirement = "Panel/RightInfo/time/NeedPlayerLevel";
constexpr const char* kBars = "Panel/RightInfo/BarGrid";

/// A building at level 1 of a kind with three levels, whose step to level 2 costs 1000 coins.
class BuildUpgradeTest : public GameTest {
 protected:
  BuildUpgradeTest() {
    EditRow<BuildingRow>(kKind).BuildText = "Keeps watch.";
    // Naming the rows is also what gives the kind its levels: 3 is the top because no row follows
    // it.
    for (const int level : {1, 2, 3}) Level(level).Name = "Tower";
    Level(1).NeedResource = {{ITEM_ID::MONEY, 1000}};
    Level(1).UpgradeTimer = 200;
    Level(1).LevelUpExp = 35;
    // Headquarters 2 and player level 10 are the marks the requirements are measured against: 3
    // and 11 are each just out of reach.
    FindBuilding(BUILDTYPE::MainCity)->Level = 2;
    player.Level = 10;
  }

  static BuildingLevelRow& Level(int level) {
    return EditRow<BuildingLevelRow>(LevelRowId(kKind, level));
  }

  void OpenAs(BUILDTYPE type = BUILDTYPE::Decorate) {
    EditRow<BuildingRow>(kKind).Type = type;
    // Closed first, so that a second call in the same test starts from a new window and not from
    // one already drawn.
    GameUI::closeUI(UI_UPGRADE);
    Open<BuildUpgrade>().Initialize(building->BuildId);
    game.Settle();
  }

  // Both building queues are taken, so an upgrade has to ask about another queue before it can be
  // sent.
  void OccupyEveryQueue() { CounterOf(Counter::BuildQueues) = {.count = 2, .max = 2}; }

  const BuildingRef building = AddBuilding(kKind);
  // Built from the building's id, so it must be declared after the building.
  const std::string request = Call("BuildUpgrade", building->BuildId);
};

TEST_F(BuildUpgradeTest, ShowsAndChargesTheStepAfterBuffsThenRaisesTheLevel) {
  // The buffs are percentages taken off: 1000 coins less 10 percent is 900, and 200 seconds less
  // 25 percent is 150, shown as 2m 30s. The player owns exactly 900, so paying leaves 0.
  SetBuff(PASSIVEBUFF_TYPE::BUILD_UP_MONEY, 10);
  SetBuff(PASSIVEBUFF_TYPE::BUILD_UP_TIME, 25);
  SetItem(ITEM_ID::MONEY, 900);
  OpenAs();
  EXPECT_EQ(game.Text("Panel/BG/Title/TitleText"), "Tower");
  EXPECT_EQ(game.Text("Panel/ModelTable/lv"), "Level 1");
  EXPECT_EQ(game.Text("Panel/ModelTable/miaoshu"), "Keeps watch.");
  EXPECT_EQ(game.Text("Panel/RightInfo/time/Exp/ExpNum"), "+35");
  EXPECT_EQ(game.Text("Panel/RightInfo/time/Label"), "2m 30s");
  EXPECT_EQ(game.Text(kPrice), "900");

  game.Tap(kUpgrade);
  EXPECT_THAT(game.Requests(), ElementsAre(request));
  EXPECT_FALSE(game.IsOpen(UI_UPGRADE));
  EXPECT_EQ(player.Money(), 0);
  // One second short of the 150 the level must still be 1, which shows that the shortened time is
  // the one that runs.
  game.Wait(149);
  EXPECT_EQ(building->Level, 1);
  game.Wait(1);
  EXPECT_EQ(building->Level, 2);
}

TEST_F(BuildUpgradeTest, OnlyBothUnmetRequirementsTogetherBlockTheButton) {
  // Unanswered requests leave the building at level 1, so that the next case starts from the same
  // step.
  HoldAnswers();
  // With both requirements unmet the tap does nothing. With only the headquarters too low it
  // brings a prompt, and with only the player's level too low it still sends. The label names the
  // headquarters whenever one is required, and is red only if that is unmet.
  const struct {
    Int2 building;
    int playerLevel;
    std::string label;
    Color color;
    Strings prompts;
    bool sends;
  } cases[]{
      {{kHeadquarters, 3}, 11, "Needs headquarters level 3", kRed, {}, false},
      {{kHeadquarters, 3}, 10, "Needs headquarters level 3", kRed, {"21(3)"}, false},
      {{kHeadquarters, 2}, 11, "Needs headquarters level 2", kBlack, {}, true},
      {{}, 11, "Needs player level 11", kBlack, {}, true},
      {{}, kInvalidInt32, "", kBlack, {}, true},
  };
  for (const auto& [needed, playerLevel, label, color, prompts, sends] : cases) {
    SCOPED_TRACE(Join(needed.field2, " and ", playerLevel));
    Level(1).NeedBuild = needed;
    Level(1).NeedPlayerLv = playerLevel;
    OpenAs();
    EXPECT_EQ(game.IsShown(kRequirement) ? game.Text(kRequirement) : "", label);
    EXPECT_EQ(game.LookOf(kRequirement).color, color);
    game.Tap(kUpgrade);
    EXPECT_EQ(game.Prompts(), prompts);
    EXPECT_EQ(game.Requests().size(), sends ? 1U : 0U);
  }
}

TEST_F(BuildUpgradeTest, AtTheTopLevelThereIsNothingToGainOrToSend) {
  building->Level = 3;
  // With no further step to describe, the requirement shown is that of the step that led here,
  // held by the row of level 2.
  Level(2).NeedBuild = {kHeadquarters, 2};
  Level(3).PeopleNum = 120;
  OpenAs(BUILDTYPE::FLAG);
  EXPECT_EQ(game.Text(kPrice), "MaxLv");
  EXPECT_EQ(game.Text("Panel/RightInfo/time/Label"), "0s");
  EXPECT_EQ(game.Text(kRequirement), "Needs headquarters level 2");
  EXPECT_FALSE(game.IsShown("Panel/RightInfo/time/Exp"));
  // There is no level 4 to compare with, so the gain is 0 rather than a missing bar.
  EXPECT_THAT(game.Column(kBars, "SliderLabel"), ElementsAre("120 + [0000ff]0[-]"));
  game.Tap(kUpgrade);
  EXPECT_THAT(game.Requests(), IsEmpty());
}

TEST_F(BuildUpgradeTest, EachKindComparesItsOwnFigures) {
  // Figures grow with the level, so a bar measures the current and next values against those of
  // level 3. For a factory's queue that is 5 / 15 and 10 / 15.
  for (const int level : {1, 2, 3}) {
    BuildingLevelRow& row = Level(level);
    row.Max = 5 * level;
    row.Timer = 850 * level;
    row.Earnings = {ITEM_ID::MONEY, 50 + 50 * level};
    row.MaxStore = {ITEM_ID::MONEY, 4000 * level};
    row.WallHP = 1000 * level;
    row.PeopleNum = 40 * level;
  }
  using enum BUILDTYPE;
  // Percentages are cut to whole numbers before they are compared: 8.5, 17 and 25.5 become 8, 17
  // and 25, so the gain reads 9 and the bars 8 / 25 and 17 / 25. The second bar of Assets is eight
  // times the earnings, 800 and 400 more, and does not follow MaxStore.
  const struct {
    BUILDTYPE type;
    Strings values;
    double now;
    double next;
  } cases[]{
      {MainCity, {"1"}, 1.0 / 3, 0},
      {Factory, {"5 + 5", "8 + [0000ff]9%[-]"}, 1.0 / 3, 2.0 / 3},
      {Institute, {"8 + [0000ff]9%[-]"}, 8.0 / 25, 17.0 / 25},
      {Tech, {"8 + [0000ff]9%[-]"}, 8.0 / 25, 17.0 / 25},
      {Assets, {"100 + [0000ff]50[-]", "800 + [0000ff]400[-]"}, 0.5, 0.75},
      {Wall, {"1000 + [0000ff]1000[-]"}, 1.0 / 3, 2.0 / 3},
      {FLAG, {"40 + [0000ff]40[-]"}, 1.0 / 3, 2.0 / 3},
      {Depot, {"4,000 + [0000ff]4,000[-]"}, 1.0 / 3, 2.0 / 3},
  };
  for (const auto& [type, values, now, next] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    OpenAs(type);
    EXPECT_EQ(game.Column(kBars, "SliderLabel"), values);
    EXPECT_DOUBLE_EQ(game.Fill(Join(kBars, "/Bar/NowImage")), now);
    EXPECT_DOUBLE_EQ(game.Fill(Join(kBars, "/Bar/NextImage")), next);
  }

  // Timers now appear undivided, as 850 and 1700 - 850 = 850. Setting the type on the current
  // level's row is enough, although the gain comes from the next one.
  Level(1).TimerType = 1;
  OpenAs(Tech);
  EXPECT_THAT(game.Column(kBars, "SliderLabel"), ElementsAre("850 + [0000ff]850m[-]"));
}

TEST_F(BuildUpgradeTest, AWallShowsTheDefendersOfItsNextLevelIfThereAreAny) {
  // The layout belongs to the row of level 2 because the window shows what the step will bring.
  // The layout row exists but has no defenders yet, so the table stays hidden.
  Level(2).WallLayout = 50;
  WallLayoutRow& layout = EditRow<WallLayoutRow>(50);
  OpenAs(BUILDTYPE::Wall);
  EXPECT_FALSE(game.IsShown("Panel/RightInfo/NewTable"));

  layout.Wall[0] = {10001, 4};
  // The post between the two stays empty, so the snipers appear in the third cell and do not move
  // up.
  layout.Wall[2] = {30001, 2};
  OpenAs(BUILDTYPE::Wall);
  EXPECT_THAT(game.Column("Panel/RightInfo/NewTable/Panel/Grid", "buildIcon"),
              ElementsAre("riflemen", "", "snipers", "", "", ""));
}

TEST_F(BuildUpgradeTest, TheModelIsSmallerForAFlagAndSkippedWhenItDoesNotLoad) {
  Level(1).File = "Art/Model/NewBuild/Flag";
  OpenAs(BUILDTYPE::FLAG);
  EXPECT_EQ(game.LookOf("Panel/ModelTable/Model/Flag").scale, Vector3(25, 25, 25));
  EXPECT_EQ(game.LookOf("Panel/ModelTable/Model/Flag").layer, LayerDefine::UI);

  // Unlike the info window, this one puts no other model in place of a file that does not load.
  Level(1).File = "Art/Model/NewBuild/Lost";
  OpenAs();
  EXPECT_THAT(game.Rows("Panel/ModelTable/Model"), IsEmpty());
}

TEST_F(BuildUpgradeTest, BoughtCoinsLeadOnToTheQueueAndABoughtQueueSends) {
  // The headquarters is at level 2, so this requirement is unmet. The question about coins is put
  // all the same, and the one about the headquarters does not follow it.
  Level(1).NeedBuild = {kHeadquarters, 3};
  SetItem(ITEM_ID::MONEY, 400);
  OccupyEveryQueue();
  OpenAs();
  EXPECT_EQ(game.Text(kPrice), "[ff0000]1,000");

  game.Tap(kUpgrade);
  game.Yes();
  // The player is short by 1000 - 400 = 600 coins. Agreeing to buy them leads straight to the
  // question about the queue, and nothing is sent until that is answered too.
  EXPECT_THAT(game.Prompts(), ElementsAre("110003(600 Coins)", "110201"));
  EXPECT_THAT(game.Requests(), IsEmpty());

  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre(request));
  EXPECT_FALSE(game.IsOpen(UI_UPGRADE));
  EXPECT_FALSE(building->IsUpgrading) << "the headquarters is too low, so the server refuses";
}

TEST_F(BuildUpgradeTest, ADeclinedQueueLeavesTheWindowOpenForAnotherTry) {
  OccupyEveryQueue();
  OpenAs();
  game.Tap(kUpgrade);
  game.No();
  EXPECT_THAT(game.Requests(), IsEmpty());
  // The refusal must leave nothing behind that keeps the same button from asking again.
  game.Tap(kUpgrade);
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre(request));
}

TEST_F(BuildUpgradeTest, AnUnknownBuildingIsNotTakenForTheOneShownBefore) {
  OpenAs();
  // No building has the id -1. The window has just shown a real one, so a kept reference would
  // make the tap send an upgrade for that.
  Get<BuildUpgrade>().Initialize(-1);
  game.Tap(kUpgrade);
  EXPECT_THAT(game.Requests(), IsEmpty());
}

}  // namespace

}  // namespace drossmere::headless
