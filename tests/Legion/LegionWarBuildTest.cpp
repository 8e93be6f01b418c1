/*
 * Plays the legion war's building windows through taps and answered requests: the posts of a
 * building in either camp, its upgrade, and the map, reports and attributes that show the results.
 * The fixture puts a like building into both camps, and OpenPosts chooses the camp; a tap then
 * joins the defence or starts an attack. The answers change LegionWarAttribute, from which the
 * windows are filled. Requests, prompts and scenes gather until they are read, so a bare read such
 * as `game.Scenes()` throws away what the next check must not see.
 */
#include "Config/Screens.h"
#include "UI/Legion/War/LegionWar.h"
#include "UI/Legion/War/LegionWarBuild.h"
#include "UI/Legion/War/LegionWarBuildUpgrade.h"
#include "UI/Legion/War/LegionWarReport.h"
#include "headless/state/Legion.h"
#include "host/Util.h"
#include "host/World.h"
#include "host/stores/DataCountInfo.h"
#include "host/stores/DataLegion.h"
#include "host/stores/LegionWarAttribute.h"
#include "host/tables/LegionWar.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr int kBarracks = 2;
constexpr int kDepot = 3;
constexpr const char* kPosts = "UI_DECLAREWARBUILD:Panel/Posts/Grid";

// Post rows are named with five digits, so number 2 gives "Player_00002". Without a part the path
// is the row itself, which takes the tap.
std::string Post(int number, std::string_view part = "") {
  return Join(kPosts, "/Player_", ZeroPadded(number, 5), part.empty() ? "" : "/", part);
}

WarPostInfo Defender(int post, std::string name) {
  WarPostInfo defender;
  defender.posId = post;
  // Ids follow the post, 30002 for post 2, so a test that puts the player on a post overwrites the
  // id.
  defender.playerId = 30000 + post;
  defender.name = std::move(name);
  defender.level = 12;
  defender.fightingVal = 12000;
  return defender;
}

/// Barracks of level 2, with three posts, in both camps; the player is an officer of a legion of
/// level 3, with 5000 war funds and two action points.
class LegionWarBuildTest : public GameTest {
 protected:
  LegionWarBuildTest() {
    LegionCityRow& barracks = EditRow<LegionCityRow>(kBarracks);
    barracks.Name = "Barracks";
    barracks.Score = 150;
    // A level's price and time are those of the upgrade that starts from it: 4000 funds and 600
    // seconds lead from level 2 to level 3.
    Level(2, 3, 4000, 600);
    Level(3, 5, 9000, 1200);
    war.WarType = WarPhase::Preparation;
    war.SelfInfo.WarBuildList = {Building()};
    war.TargetInfo.WarBuildList = {Building()};
    war.BattleMoneyValue.Set(5000);
    DataLegion::Instance().Level = 3;
    CounterOf(Counter::LegionWarPoints) = {2, 5};
  }

  static LegionCityLevelRow& Level(int level, int posts, int price, int seconds) {
    LegionCityLevelRow& row = EditRow<LegionCityLevelRow>(LegionCityLevelId(kBarracks, level));
    row.Text = Join("Trains riflemen, level ", level);
    row.AttrImage = "war_barracks";
    row.StationNum = posts;
    row.NeedMoney = price;
    row.Time = seconds;
    return row;
  }

  static WarBuildInfo Building() {
    WarBuildInfo building;
    building.TableId = kBarracks;
    building.Level = 2;
    return building;
  }

  // front() needs a list that is not empty, so this helper must not be used once a test has
  // cleared the camp's buildings.
  WarBuildInfo& Own() { return war.SelfInfo.WarBuildList.front(); }
  WarBuildInfo& Enemy() { return war.TargetInfo.WarBuildList.front(); }

  // Init fills the window again even when it is already open, which tests use to switch the camp
  // or to pick up changed stores.
  void OpenPosts(bool self) { Open<LegionWarBuild>().Init(self, kBarracks); }
  void OpenUpgrade() { Open<LegionWarBuildUpgrade>().Init(kBarracks); }

  LegionWarAttribute& war = LegionWarAttribute::Instance();
};

TEST_F(LegionWarBuildTest, PostRowsGrowWithTheLevelAndShowOnlyTheirOwnDefender) {
  // The level 2 row has three posts, so the defender of post 4 is left out rather than adding a
  // row.
  Enemy().Players = {Defender(2, "Ryl"), Defender(4, "Beyond")};
  OpenPosts(false);
  EXPECT_THAT(game.Rows(kPosts), ElementsAre("Player_00001", "Player_00002", "Player_00003"));
  EXPECT_THAT(game.Column(kPosts, "Name"), ElementsAre("", "[4cd137]Ryl[-]", ""));
  EXPECT_FALSE(game.IsShown(Post(1, "Name")));
  EXPECT_TRUE(game.IsShown(Post(1, "EmptyHead")));
  EXPECT_EQ(game.Text(Post(2, "Level")), "Lv.12");
  EXPECT_FALSE(game.IsShown(Post(2, "EmptyHead")));
  EXPECT_EQ(game.Text("UI_DECLAREWARBUILD:Panel/Info/TempLabel"),
            "Destroying it is worth 150 points.");
  EXPECT_FALSE(
      game.Find("UI_DECLAREWARBUILD:Panel/Posts").GetComponent<ScrollPanel>().IsDragEnabled());

  // Another camp's or another building's posts change nothing.
  const LegionCityLevelRow& five =
      *TableManager::TableLegionCityLevel().GetElement(LegionCityLevelId(kBarracks, 3));
  // The last argument names the camp, 0 for the own and 1 for the enemy's. The window shows the
  // enemy's barracks, so this call fails on the camp and the next one on the building.
  Get<LegionWarBuild>().InitPlayerByMsg(kBarracks, five, {Defender(5, "Oswin")}, 0);
  Get<LegionWarBuild>().InitPlayerByMsg(kDepot, five, {Defender(5, "Oswin")}, 1);
  EXPECT_EQ(game.Rows(kPosts).size(), 3);

  // A message that fits replaces everything: the level 3 row brings five posts, and Ryl is gone
  // because the new list lacks him. Five rows also switch dragging on.
  Get<LegionWarBuild>().InitPlayerByMsg(kBarracks, five, {Defender(5, "Oswin")}, 1);
  EXPECT_THAT(game.Rows(kPosts), ElementsAre("Player_00001", "Player_00002", "Player_00003",
                                             "Player_00004", "Player_00005"));
  EXPECT_THAT(game.Column(kPosts, "Name"), ElementsAre("", "", "", "", "[4cd137]Oswin[-]"));
  EXPECT_TRUE(
      game.Find("UI_DECLAREWARBUILD:Panel/Posts").GetComponent<ScrollPanel>().IsDragEnabled());
}

TEST_F(LegionWarBuildTest, MarksTellBeatenFightingAndProtectedDefenders) {
  WarPostInfo beaten = Defender(1, "Vask");
  beaten.isDie = true;
  beaten.ReturnCD.Start(90);
  WarPostInfo fighting = Defender(2, "Sefa");
  fighting.isFighting = true;
  Enemy().Players = {beaten, fighting, Defender(3, "Orrin")};
  war.WarType = WarPhase::Fighting;
  OpenPosts(false);
  EXPECT_EQ(game.Picture(Post(1, "Mark")), "juntuanzhan_siwang");
  EXPECT_EQ(game.LookOf(Post(1, "Head")).color, kBlack);
  EXPECT_TRUE(game.IsShown(Post(1, "Time")));
  EXPECT_THAT(game.Text(Post(1, "Time")), HasSubstr("01:30"));
  EXPECT_EQ(game.Picture(Post(2, "Mark")), "juntuanzhan_gongjii");
  EXPECT_FALSE(game.IsShown(Post(2, "Time")));
  EXPECT_FALSE(game.IsShown(Post(3, "Mark")));

  // A defender without special state had no mark in the enemy's camp during the fighting, but gets
  // one in the own camp before it. Empty own posts are offered as free, since they can be taken.
  war.WarType = WarPhase::Preparation;
  Own().Players = {Defender(3, "Corvin")};
  OpenPosts(true);
  EXPECT_EQ(game.Picture(Post(3, "Mark")), "juntuanzhan_jinzhigongji");
  EXPECT_EQ(game.Text(Post(1, "Name")), "Free post");
  EXPECT_TRUE(game.IsShown(Post(1, "Marker")));
}

TEST_F(LegionWarBuildTest, OwnPostsAreTakenBeforeTheFightingAndMovingAsksFirst) {
  Own().Players = {Defender(1, "Corvin")};
  OpenPosts(true);
  game.Tap(Post(1));
  EXPECT_THAT(game.Prompts(), ElementsAre("700008"));

  game.Tap(Post(2));
  EXPECT_THAT(game.Requests(), ElementsAre("OnJoinLegionDefen(2, 2)"));
  EXPECT_EQ(war.BuildId, kBarracks);
  EXPECT_TRUE(war.IsSelf);
  game.Scenes();

  // Defending elsewhere, the move is confirmed first, and the answer names the building asked.
  war.BuildId = 0;
  war.WarType = WarPhase::Preparation;
  Own().Players = {Defender(1, "Corvin"), Defender(2, player.Name)};
  Own().Players.back().playerId = player.PlayerId;
  OpenPosts(true);
  game.Tap(Post(3));
  EXPECT_THAT(game.Requests(), IsEmpty());
  // The window turns to the enemy's camp while the question is still open. The yes must use the
  // camp and building of the tap, not those now on screen, so the request still names post 3 and
  // IsSelf becomes true.
  OpenPosts(false);
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre("OnJoinLegionDefen(2, 3)"));
  EXPECT_EQ(war.BuildId, kBarracks);
  EXPECT_TRUE(war.IsSelf);

  war.WarType = WarPhase::Fighting;
  OpenPosts(true);
  game.Tap(Post(3));
  // The move's question was not read and may still be in the list, so the check is only for
  // containment.
  EXPECT_THAT(game.Prompts(), Contains("700010"));
  EXPECT_THAT(game.Requests(), IsEmpty());
}

TEST_F(LegionWarBuildTest, EnemyDefendersAreAttackedOnlyInTheFightingWithAnActionPoint) {
  WarPostInfo beaten = Defender(1, "Vask");
  beaten.isDie = true;
  Enemy().Players = {beaten, Defender(2, "Sefa")};
  struct Case {
    const char* what;
    WarPhase phase;
    int points;
    int post;
    Strings prompts;
    Strings requests;
  };
  // The successful attack comes last because it sets BuildId and IsSelf, which the checks after
  // the loop read. Before the fighting and on an empty post the tap is silent; a beaten defender
  // or a lack of points brings a prompt.
  for (const Case& c : {
           Case{"before the fighting", WarPhase::Preparation, 2, 2, {}, {}},
           Case{"an empty post", WarPhase::Fighting, 2, 3, {}, {}},
           Case{"a beaten defender", WarPhase::Fighting, 2, 1, {"800006"}, {}},
           Case{"no action point", WarPhase::Fighting, 0, 2, {"100014"}, {}},
           Case{"the last action point",
                WarPhase::Fighting,
                1,
                2,
                {},
                {"OnLegionReadyAttack(2, 2)"}},
       }) {
    SCOPED_TRACE(c.what);
    war.WarType = c.phase;
    CounterOf(Counter::LegionWarPoints).count = c.points;
    OpenPosts(false);
    game.Tap(Post(c.post));
    EXPECT_EQ(game.Prompts(), c.prompts);
    EXPECT_EQ(game.Requests(), c.requests);
  }
  EXPECT_EQ(war.BuildId, kBarracks);
  EXPECT_FALSE(war.IsSelf);
}

TEST_F(LegionWarBuildTest, ADefenceLeadsToItsFormationAndAnAttackToItsReport) {
  Own().Players = {Defender(1, "Corvin")};
  OpenPosts(true);
  game.Tap(Post(3));
  game.Requests();
  EXPECT_THAT(game.Scenes(), ElementsAre("LoadLevel(FIGHTING, FORMATION_LEGION_WAR)"));
  ASSERT_EQ(Own().Players.size(), 2);
  EXPECT_EQ(Own().Players.back().posId, 3);
  EXPECT_EQ(Own().Players.back().name, player.Name);

  // Back in the city, the defence's formation scene is left.
  World::ReturnCity();
  game.Settle();
  game.Scenes();
  war.WarType = WarPhase::Fighting;
  war.ReportDatas.clear();
  // A fixed worth per fight makes the score predictable: 35 for the win and 150 for the fallen
  // building give 185.
  StandIn().warPointsPerFight = 35;
  Enemy().Players = {Defender(1, "Vask")};
  OpenPosts(false);
  game.Tap(Post(1));
  EXPECT_THAT(game.Requests(), ElementsAre("OnLegionReadyAttack(2, 1)"));
  EXPECT_THAT(game.Scenes(), ElementsAre("LoadLevel(FIGHTING, LEGION_WAR)"));
  EXPECT_TRUE(Enemy().Players.front().isFighting);
  // The point is spent when the attack is made ready, before the fight has started.
  EXPECT_EQ(DataCountInfo::getCount(Counter::LegionWarPoints), 1);

  // The steps must keep this order: deploy, start, outcome. isFighting holds from the ready answer
  // to the outcome, which sets isDie in its place.
  game.Cause("deploy");
  game.Tap("BottomRight/Corvel/Lineup/start");
  EXPECT_THAT(game.Requests(), ElementsAre("OnLegionStartAttack()"));
  game.Cause("win");
  ASSERT_EQ(war.ReportDatas.size(), 1);
  EXPECT_TRUE(war.ReportDatas.front().win);
  EXPECT_EQ(war.ReportDatas.front().target, "Vask");
  EXPECT_TRUE(Enemy().Players.front().isDie);
  EXPECT_FALSE(Enemy().Players.front().isFighting);
  // The only defender is beaten, so the building falls too.
  EXPECT_TRUE(Enemy().IsDie);
  EXPECT_EQ(war.SelfInfo.Value, 35 + 150) << "the fight's points and the barracks' score";

  // The war map and the reports show what the fight was worth.
  World::ReturnCity();
  game.Settle();
  game.Show(UI_LEGIONWAR);
  EXPECT_EQ(game.Text("UI_LEGIONWAR:State/Fight/Panel/SelfScore"), "185");
  game.Show(UI_LEGIONWARREPORT);
  // The report lists the fight's own points; the building's 150 count only in the camp's score.
  EXPECT_THAT(game.Column("UI_LEGIONWARREPORT:Panel/Reports/Grid", "Value"),
              ElementsAre("35 points"));
}

TEST_F(LegionWarBuildTest, TwoQuickTapsOnADefenderSpendOneActionPoint) {
  war.WarType = WarPhase::Fighting;
  Enemy().Players = {Defender(1, "Vask"), Defender(2, "Orla")};
  OpenPosts(false);
  // Held answers keep the client from learning of the first attack before the second tap, so both
  // requests go out. On release one answer starts the fight and spends one of the two points; the
  // other attack is turned down with a prompt and costs nothing.
  HoldAnswers();
  game.Tap(Post(1));
  game.Tap(Post(1));
  HoldAnswers(false);
  game.Settle();
  EXPECT_THAT(game.Requests(),
              ElementsAre("OnLegionReadyAttack(2, 1)", "OnLegionReadyAttack(2, 1)"));
  EXPECT_THAT(game.Scenes(), ElementsAre("LoadLevel(FIGHTING, LEGION_WAR)"));
  EXPECT_EQ(DataCountInfo::getCount(Counter::LegionWarPoints), 1);
  EXPECT_THAT(game.Prompts(), ElementsAre("110226"));
}

TEST_F(LegionWarBuildTest, TheOpenMapFollowsActionPointsAndUpgrades) {
  war.WarType = WarPhase::Fighting;
  const double refill = war.WarCpCD.SurplusTime();  // the sample's countdown to the next point
  game.Show(UI_LEGIONWAR);
  EXPECT_EQ(game.Text("UI_LEGIONWAR:Points/Count"), "Action points: 2/5");
  // One second before the countdown's end the count must stand still; the next wait goes one
  // second past it, and 2 becomes 3.
  game.Wait(refill - 1);
  EXPECT_EQ(game.Text("UI_LEGIONWAR:Points/Count"), "Action points: 2/5");
  game.Wait(2);
  EXPECT_EQ(game.Text("UI_LEGIONWAR:Points/Count"), "Action points: 3/5");

  // The war's end stops the countdown, and brings no point.
  game.Cause("war-phase 0");
  game.Wait(1);
  EXPECT_EQ(DataCountInfo::getCount(Counter::LegionWarPoints), 3);
  Open<LegionWarBuildUpgrade>().Init(kBarracks);
  game.Tap("Panel/Upgrade/Button");
  EXPECT_TRUE(game.IsShown("UI_LEGIONWAR:Move/Self/BingYing/Progress"));
  // One second more than the upgrade's 600 makes sure that it has ended. The open map must follow
  // without being shown again.
  game.Wait(601);
  EXPECT_EQ(game.Text("UI_LEGIONWAR:Move/Self/BingYing/Level"), "Lv.3");
  EXPECT_FALSE(game.IsShown("UI_LEGIONWAR:Move/Self/BingYing/Progress"));
}

TEST_F(LegionWarBuildTest, AMateFightThatEndsWhileTheReportsShowGoesOnTop) {
  war.WarType = WarPhase::Fighting;
  war.ReportDatas = {{true, "Corvin", "Vask", 20}};
  game.Show(UI_LEGIONWARREPORT);
  game.Cause("war-fight lose Iselde Sefa");
  EXPECT_THAT(game.Column("Panel/Reports/Grid", "Self"), ElementsAre("Iselde", "Corvin"));
  // The lost fight scores for its defender, so Sefa leads the enemy's ranks.
  EXPECT_EQ(game.Text("Panel/Ranks/Target/1"), "Sefa : 20");
}

TEST_F(LegionWarBuildTest, PostsSentToAClosedWindowAreDroppedAndReopeningStartsAfresh) {
  OpenPosts(true);
  game.Tap("UI_DECLAREWARBUILD:Panel/Bg/Close");
  ASSERT_FALSE(game.IsOpen(UI_DECLAREWARBUILD));
  const LegionCityLevelRow& five =
      *TableManager::TableLegionCityLevel().GetElement(LegionCityLevelId(kBarracks, 3));
  // Building and camp match what the window last showed, so its being closed is the only reason to
  // drop the message.
  Get<LegionWarBuild>().InitPlayerByMsg(kBarracks, five, {Defender(5, "Oswin")}, 0);
  EXPECT_THAT(game.Errors(), IsEmpty());
  EXPECT_THAT(game.Faults(), IsEmpty());

  OpenPosts(true);
  EXPECT_THAT(game.Rows(kPosts), ElementsAre("Player_00001", "Player_00002", "Player_00003"));
  // Filling the window again must not add a second label, nor a second tap handler that would send
  // the request below twice.
  EXPECT_THAT(game.Rows("UI_DECLAREWARBUILD:Panel/Info"), Contains("TempLabel").Times(1));
  game.Tap(Post(2));
  EXPECT_THAT(game.Requests(), ElementsAre("OnJoinLegionDefen(2, 2)"));
}

TEST_F(LegionWarBuildTest, AMissingBuildingLeavesTheWindowsEmptyAndTapsSendNothing) {
  war.SelfInfo.WarBuildList.clear();
  Open<LegionWarBuild>().Init(true, kBarracks);
  EXPECT_FALSE(game.IsShown("UI_DECLAREWARBUILD:Panel/Info"));
  EXPECT_THAT(game.Rows(kPosts), IsEmpty());
  OpenUpgrade();
  EXPECT_FALSE(game.IsShown("UI_DECLAREWARBUILD_UPGRADE:Panel/Upgrade"));
  EXPECT_THAT(game.Requests(), IsEmpty());
}

TEST_F(LegionWarBuildTest, UpgradesNeedFundsAndALegionAboveTheBuilding) {
  war.WarType = WarPhase::Normal;
  OpenUpgrade();
  EXPECT_EQ(game.Text("Panel/Upgrade/Price/Label"), "4000");
  // The box is checked when the upgrade is not available, as while one is running or when the
  // legion's level is too low.
  EXPECT_FALSE(game.IsChecked("Panel/Upgrade/Button/Checkbox"));
  EXPECT_FALSE(game.IsShown("Panel/Upgrade/Need"));
  EXPECT_EQ(game.Text("Panel/Upgrade/Time/Label"), Util::GetCharCountDown(600));

  // The funds fell since the window was filled.
  war.BattleMoneyValue.Set(3999);
  // The window still shows the upgrade as available, so the funds are compared again at the tap:
  // 3999 does not reach 4000, and a prompt takes the place of the request.
  game.Tap("Panel/Upgrade/Button");
  EXPECT_THAT(game.Prompts(), ElementsAre("800002"));

  war.BattleMoneyValue.Set(5000);
  game.Tap("Panel/Upgrade/Button");
  EXPECT_THAT(game.Requests(), ElementsAre("LegionBuildUpgrade(2)"));
  EXPECT_FALSE(game.IsOpen(UI_DECLAREWARBUILD_UPGRADE));
  EXPECT_EQ(war.BattleMoney(), 1000);
  EXPECT_TRUE(Own().IsUpgrading);

  OpenUpgrade();
  EXPECT_TRUE(game.IsChecked("Panel/Upgrade/Button/Checkbox"));
  // While the upgrade runs, the price is already the level 3 row's, but the time is the running
  // countdown and not that row's 1200 seconds.
  EXPECT_EQ(game.Text("Panel/Upgrade/Price/Label"), "9000");
  EXPECT_THAT(game.Text("Panel/Upgrade/Time/Label"), HasSubstr("10:00"));

  // The upgrade's end brings the building to the legion's level.
  game.Wait(601);
  EXPECT_EQ(Own().Level, 3);
  EXPECT_FALSE(Own().IsUpgrading);
  OpenUpgrade();
  EXPECT_TRUE(game.IsShown("Panel/Upgrade/Need"));
  // The building now equals the legion's level 3, and the next upgrade needs a legion above it,
  // hence 4.
  EXPECT_EQ(game.Text("Panel/Upgrade/Need"), "Needs legion level 4");
  EXPECT_FALSE(game.IsShown("Panel/Upgrade/Time"));
  EXPECT_TRUE(game.IsChecked("Panel/Upgrade/Button/Checkbox"));
  game.Tap("Panel/Upgrade/Button");
  EXPECT_THAT(game.Requests(), IsEmpty());
  EXPECT_THAT(game.Prompts(), IsEmpty());
}

TEST_F(LegionWarBuildTest, OnlyLeadersAndOfficersUpgradeAndOthersAreToldSoWhateverTheButtonShows) {
  war.WarType = WarPhase::Normal;
  LegionMate* const own = OwnMate();
  ASSERT_NE(own, nullptr);
  // Level 3 blocks the button through the legion's level, while level 2 leaves it available. The
  // prompt is the same for both, so the post is checked before the level.
  for (const LegionPost post : {LegionPost::Elite, LegionPost::Member}) {
    own->post = post;
    Own().Level = 3;
    OpenUpgrade();
    game.Tap("Panel/Upgrade/Button");
    EXPECT_THAT(game.Prompts(), ElementsAre("800003"));
    Own().Level = 2;
    OpenUpgrade();
    game.Tap("Panel/Upgrade/Button");
    EXPECT_THAT(game.Prompts(), ElementsAre("800003"));
    EXPECT_THAT(game.Requests(), IsEmpty());
  }
  own->post = LegionPost::Leader;
  // The last pass left the building at level 2, so the new post alone lets the upgrade through.
  OpenUpgrade();
  game.Tap("Panel/Upgrade/Button");
  EXPECT_THAT(game.Requests(), ElementsAre("LegionBuildUpgrade(2)"));
}

TEST_F(LegionWarBuildTest, AttributesStripeTheListAndSkipBuildingsTheCampLacks) {
  EditRow<LegionCityRow>(1).Name = "Headquarters";
  // The headquarters are added behind the barracks, yet come first on screen: rows follow the city
  // table, not the camp's list. The new building keeps level 2, so its picture comes from the row
  // for building 1 at that level.
  war.SelfInfo.WarBuildList.push_back(Building());
  war.SelfInfo.WarBuildList.back().TableId = 1;
  EditRow<LegionCityLevelRow>(LegionCityLevelId(1, 2)).AttrImage = "war_hq";
  game.Show(UI_LEGIONWARATTR);
  const std::string list = "Panel/List/Grid";
  const Strings rows = game.Rows(list);
  // Each building in the table gets a row; one that the camp lacks keeps an empty text, as the
  // third shows.
  ASSERT_EQ(rows.size(), TableManager::TableLegionCity().Count());
  const std::string first = Join(list, "/Item[1]");
  const std::string second = Join(list, "/Item[2]");
  EXPECT_TRUE(game.IsShown(first + "/Left"));
  EXPECT_FALSE(game.IsShown(second + "/Left"));
  EXPECT_EQ(game.LookOf(second + "/Right").color, Color::Rgb(221, 209, 187));
  EXPECT_EQ(game.Picture(first + "/Icon"), "war_hq");
  EXPECT_EQ(game.LookOf(first + "/Icon").scale, Vector3(140, 140, 1));
  EXPECT_EQ(game.Text(second + "/Text"), "Trains riflemen, level 2");
  EXPECT_EQ(game.Text(Join(list, "/Item[3]/Text")), "");
}

}  // namespace

}  // namespace drossmere::headless
