/*
 * Drives the legion war map and the window for declaring war, through taps, through direct calls
 * on the window and through events that the host is made to cause. The phase in the shared war
 * store decides which camp the map opens on, which controls show and what a tap on a building
 * leads to. A test therefore sets the store first and then shows the window or calls one of its
 * update methods, since a plain field changes nothing on screen by itself. Moving between the
 * camps takes time, so many checks come after a wait.
 */
#include "Config/Looks.h"
#include "UI/Legion/War/DeclareWar.h"
#include "UI/Legion/War/LegionWar.h"
#include "headless/state/Legion.h"
#include "headless/state/LegionWar.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataCountInfo.h"
#include "host/stores/LegionWarAttribute.h"
#include "host/stores/ValueAttribute.h"
#include "host/tables/Legion.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr const char* kOwnHq = "Move/Self/ZhiHuiZhongXin";
constexpr const char* kEnemyHq = "Move/Target/ZhiHuiZhongXin";
constexpr const char* kEnemyBarracks = "Move/Target/BingYing";

class LegionWarTest : public GameTest {
 protected:
  // Sets the phase before showing the map, because the map picks its camp and its controls from
  // the phase as it opens.
  void OpenIn(WarPhase phase) {
    war.WarType = phase;
    game.Show(UI_LEGIONWAR);
  }

  // Returns a reference into the shared store, so a change made through it is what the map reads
  // at its next update. An unknown id throws, which stops the test instead of letting it change
  // nothing.
  WarBuildInfo& Enemy(int tableId) {
    for (WarBuildInfo& building : war.TargetInfo.WarBuildList) {
      if (building.TableId == tableId) return building;
    }
    throw std::logic_error("no such enemy building");
  }

  /// The controls of the map that show, by name.
  std::string Shown() const {
    std::string shown;
    // The result follows the order of this list and not that of the screen, so the expected
    // strings must keep to the same order.
    for (const std::string_view path :
         {"Move/Self", "Move/Target", "TopRight/Close", "BottomLeft", "TopLeft", "State", "Declare",
          "See", "Fighting", "Back", "Points"}) {
      if (game.IsShown(path)) shown += Join(shown.empty() ? "" : " ", path);
    }
    return shown;
  }

  LegionWarAttribute& war = LegionWarAttribute::Instance();
};

TEST_F(LegionWarTest, OpensOnTheEnemyCampOnlyWhileTheFightingLasts) {
  struct Case {
    WarPhase phase;
    std::string_view shown;
    double x;
  };
  // Fighting is the one phase that starts at the enemy camp: the map stands at x = -1136, and Back
  // and Points replace the controls of the own camp.
  for (const Case& c : {
           Case{WarPhase::Normal, "Move/Self TopRight/Close BottomLeft TopLeft State Declare", 0},
           Case{WarPhase::Preparation, "Move/Self TopRight/Close BottomLeft TopLeft State See", 0},
           Case{WarPhase::Fighting, "Move/Target State Back Points", -1136},
           Case{WarPhase::Rest, "Move/Self TopRight/Close BottomLeft TopLeft State Declare", 0},
       }) {
    SCOPED_TRACE(static_cast<int>(c.phase));
    OpenIn(c.phase);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(game.LookOf("Move").position.x, c.x);
    EXPECT_EQ(Get<LegionWar>().GetInSelf(), c.phase != WarPhase::Fighting);
    // Each phase needs a map opened afresh, so the window is closed and settled before the next
    // case.
    GameUI::closeUI(UI_LEGIONWAR);
    game.Settle();
  }
}

TEST_F(LegionWarTest, ThePhasePanelNamesTheEnemyAndTheBarSharesTheScores) {
  OpenIn(WarPhase::Preparation);
  EXPECT_TRUE(game.IsChecked("State/Ready"));
  EXPECT_EQ(game.Text("State/Ready/Panel/Hint"),
            "Your legion has declared war on Iron Jackals. Man the defence posts before the "
            "fighting begins.");

  struct Case {
    std::int64_t own;
    std::int64_t enemy;
    double share;
  };
  // The bar shows own / (own + enemy), so 30 against 10 gives 30 / 40 = 0.75. Two scores of 0
  // would divide by zero and count as an even 0.5. The last case goes past the range of 32 bits,
  // so the sum must be made in a wider type.
  for (const Case& c : {Case{0, 0, 0.5}, Case{30, 10, 0.75}, Case{0, 40, 0},
                        Case{3'000'000'000, 1'000'000'000, 0.75}}) {
    war.SelfInfo.Value = c.own;
    war.TargetInfo.Value = c.enemy;
    war.WarType = WarPhase::Fighting;
    Get<LegionWar>().UpdateInfo();
    EXPECT_DOUBLE_EQ(game.Fill("State/Fight/Panel/Bar"), c.share);
  }
  EXPECT_EQ(game.Text("State/Fight/Panel/SelfScore"), "3000000000");

  // The result has to be in the store before the update, which picks the sentence of the rest
  // panel by it.
  war.IsWin = true;
  war.WarType = WarPhase::Rest;
  Get<LegionWar>().UpdateInfo();
  EXPECT_TRUE(game.IsChecked("State/Rest"));
  EXPECT_EQ(game.Text("State/Rest/Panel/Text"),
            "Your legion has beaten Iron Jackals, and rests before its next war.");
}

TEST_F(LegionWarTest, PansToTheEnemyAndChangesTheControlsOnlyWhenThePanEnds) {
  OpenIn(WarPhase::Preparation);
  game.Tap("See");
  EXPECT_TRUE(game.IsShown("Blocker"));
  // Both camps show while the map moves between them, and the controls are still those of the camp
  // it is leaving.
  EXPECT_EQ(Shown(), "Move/Self Move/Target TopRight/Close BottomLeft TopLeft State See");
  // The camp counts as changed from the start of the pan, ahead of the controls, so GetInSelf does
  // not tell whether the pan has ended.
  EXPECT_FALSE(Get<LegionWar>().GetInSelf());
  // The blocker keeps the buildings of either camp from answering meanwhile.
  game.Tap(Join(kOwnHq, "/Model"));
  EXPECT_FALSE(game.IsOpen(UI_DECLAREWARBUILD));
  // Half a second is enough for the pan to end, which removes the blocker, hides the camp left
  // behind and swaps the controls.
  game.Wait(0.5);
  EXPECT_FALSE(game.IsShown("Blocker"));
  EXPECT_EQ(game.LookOf("Move").position.x, -1136);
  EXPECT_EQ(Shown(), "Move/Target State Back Points");

  game.Tap("Back");
  game.Wait(0.5);
  EXPECT_EQ(game.LookOf("Move").position.x, 0);
  EXPECT_EQ(Shown(), "Move/Self TopRight/Close BottomLeft TopLeft State See");
}

TEST_F(LegionWarTest, ShowingTheMapAgainDuringAPanKeepsItsCamp) {
  OpenIn(WarPhase::Fighting);
  game.Tap("Back");
  // The map is on its way to the own camp when it is shown again. Fighting opens on the enemy
  // camp, so the pan is dropped and the map is back at -1136.
  GameUI::openUI(UI_LEGIONWAR);
  // The wait outlasts a pan, so a late end of the dropped one would show in the checks below.
  game.Wait(1);
  EXPECT_FALSE(Get<LegionWar>().GetInSelf());
  EXPECT_EQ(game.LookOf("Move").position.x, -1136);
  EXPECT_EQ(Shown(), "Move/Target State Back Points");
}

TEST_F(LegionWarTest, APhaseChangeDuringAPanBringsTheOwnCampBackAtOnce) {
  OpenIn(WarPhase::Preparation);
  game.Tap("See");
  game.Wait(0.2);
  // The phase in the store is still Preparation here; the update itself, arriving in the middle of
  // a pan, is what brings the map home and lifts the blocker.
  Get<LegionWar>().UpdateInfo();
  EXPECT_TRUE(Get<LegionWar>().GetInSelf());
  EXPECT_FALSE(game.IsShown("Blocker"));
  // The dropped pan would have ended by now, and must not carry the map to the enemy after all.
  game.Wait(1);
  EXPECT_EQ(game.LookOf("Move").position.x, 0);
  EXPECT_EQ(Shown(), "Move/Self TopRight/Close BottomLeft TopLeft State See");
}

TEST_F(LegionWarTest, APanThatEndsAfterTheMapClosedChangesNothing) {
  OpenIn(WarPhase::Preparation);
  game.Tap("See");
  GameUI::closeUI(UI_LEGIONWAR);
  // Time runs past the end of the pan with the window closed, so whatever the pan does at its end
  // must cope with that.
  game.Wait(1);
  EXPECT_FALSE(game.IsOpen(UI_LEGIONWAR));
  Get<LegionWar>().UpdateInfo();
  Get<LegionWar>().UpdateBuildModel();
  // The updates above build no models for a closed map, so the lookup comes back empty.
  EXPECT_FALSE(Get<LegionWar>().GetBuildModel(1));
}

TEST_F(LegionWarTest, EnemyFlagsFollowTheTiersInTheFighting) {
  // The camp's state is 1 and the headquarters' is 3, which bars the headquarters from attack for
  // now. The barracks are marked as destroyed, and the workshop is left as it was to show the
  // ordinary flag.
  war.TargetInfo.State = 1;
  Enemy(1).State = 3;
  Enemy(2).IsDie = true;
  OpenIn(WarPhase::Fighting);
  EXPECT_EQ(game.Picture(Join(kEnemyHq, "/Flag")), "juntuanzhan_jinzhigongji");
  EXPECT_EQ(game.Picture(Join(kEnemyBarracks, "/Flag")), "juntuanzhan_siwang");
  EXPECT_EQ(game.Picture("Move/Target/CheJian/Flag"), "juntuanzhan_gongjii");

  game.Tap(Join(kEnemyHq, "/Model"));
  // A barred building answers with a prompt instead of its window.
  EXPECT_THAT(game.Prompts(), ElementsAre("800005"));
  EXPECT_FALSE(game.IsOpen(UI_DECLAREWARBUILD));
  game.Tap(Join(kEnemyBarracks, "/Model"));
  // A destroyed building still opens its window; its flag alone sets it apart.
  EXPECT_TRUE(game.IsOpen(UI_DECLAREWARBUILD));
}

TEST_F(LegionWarTest, OwnBuildingsLeadToTheirUpgradeInPeaceAndToTheirPostsAtWar) {
  OpenIn(WarPhase::Normal);
  // Flags belong to the fighting, so the enemy headquarters has none in peace.
  EXPECT_FALSE(game.IsShown(Join(kEnemyHq, "/Flag")));
  game.Tap(Join(kOwnHq, "/Model"));
  EXPECT_TRUE(game.IsOpen(UI_DECLAREWARBUILD_UPGRADE));
  GameUI::closeUI(UI_DECLAREWARBUILD_UPGRADE);
  game.Settle();

  war.WarType = WarPhase::Preparation;
  // The same building now leads to its posts, because the tap goes by the phase and not by the
  // building.
  Get<LegionWar>().UpdateInfo();
  game.Tap(Join(kOwnHq, "/Model"));
  EXPECT_TRUE(game.IsOpen(UI_DECLAREWARBUILD));
}

TEST_F(LegionWarTest, AnUpgradeShowsItsProgressAndOneConstructionEffect) {
  OpenIn(WarPhase::Normal);
  const std::string airCommand = "Move/Self/KongJunZhiHuiBu";
  EXPECT_TRUE(game.IsShown(airCommand + "/Progress"));
  EXPECT_TRUE(game.IsShown(airCommand + "/Time"));
  EXPECT_FALSE(game.IsShown(Join(kOwnHq, "/Progress")));
  EXPECT_EQ(game.Text(Join(kOwnHq, "/Level")), "Lv.4");
  // The upgrade is still running at both updates, so each must find the effect already in place
  // and not add another beside it.
  Get<LegionWar>().UpdateBuildInfo();
  Get<LegionWar>().UpdateBuildInfo();
  EXPECT_THAT(game.Rows(airCommand + "/Model"), ElementsAre("KongJunZhiHuiBu", "Construction"));
}

TEST_F(LegionWarTest, FundsAndTokensFollowTheirValuesAndPointsWaitForTheHost) {
  OpenIn(WarPhase::Fighting);
  EXPECT_EQ(game.Text("TopLeft/Funds/Value"), "12500");
  // The funds are an observed value: setting it is enough to change the label, with no update
  // call.
  war.BattleMoneyValue.Set(9000);
  EXPECT_EQ(game.Text("TopLeft/Funds/Value"), "9000");
  SetItem(ITEM_ID::LEGION_TOKEN, 340);
  EXPECT_EQ(game.Text("TopLeft/Honour/Value"), "340");

  EXPECT_EQ(game.Text("Points/Count"), "Action points: 3/5");
  CounterOf(Counter::LegionWarPoints).count = 2;
  // The counter is a plain field that nobody watches, so the label keeps the old 3 until
  // UpdatePoints reads it again.
  EXPECT_EQ(game.Text("Points/Count"), "Action points: 3/5");
  Get<LegionWar>().UpdatePoints();
  EXPECT_EQ(game.Text("Points/Count"), "Action points: 2/5");
}

TEST_F(LegionWarTest, ALostAttackKeepsThePlayerOutOfTheFightingUntilTheCountdownEnds) {
  OpenIn(WarPhase::Fighting);
  EXPECT_FALSE(game.IsShown("Fail"));
  game.Tap(Join(kEnemyBarracks, "/Model"));
  game.Tap("UI_DECLAREWARBUILD:Panel/Posts/Grid/Player_00001");
  // The attack goes its whole way through deployment, battle and result, so the lockout comes from
  // a defeat and not from a flag set by hand.
  game.Cause("deploy");
  game.Tap("BottomRight/Corvel/Lineup/start");
  game.Cause("lose");
  game.Tap("Corvel/OK");
  // Reading a record also empties it, so these two calls drop what the battle left and the check
  // for no scenes below sees only what follows.
  game.Requests();
  game.Scenes();

  game.Show(UI_LEGIONWAR);
  EXPECT_TRUE(game.IsShown("Fail"));
  EXPECT_EQ(game.Text("Fail/Time"), "00:05:00");
  // Meanwhile the server turns attacks away.
  GGameClientMessages::OnLegionReadyAttack(2, 3);
  game.Settle();
  EXPECT_THAT(game.Scenes(), IsEmpty());

  // The countdown of 00:05:00 is 300 seconds, and its end clears both the flag in the store and
  // the panel.
  game.Wait(300);
  EXPECT_FALSE(war.PlayerFail);
  EXPECT_FALSE(game.IsShown("Fail"));
}

TEST_F(LegionWarTest, OpeningClearsTheWarBadge) {
  ValueAttribute::Instance().LegionWar.Set(2);
  OpenIn(WarPhase::Normal);
  // The badge starts at 2 and opening the map sets it to 0, whatever the count was.
  EXPECT_EQ(ValueAttribute::Instance().LegionWar.Get(), 0);
}

TEST_F(LegionWarTest, DeclaringIsForOfficersAndNotDuringTheRest) {
  OwnMate()->post = LegionPost::Elite;
  OpenIn(WarPhase::Rest);
  // An Elite during the rest meets both reasons for refusal. The prompt is the one for the rest,
  // so the phase is checked before the post.
  game.Tap("Declare");
  EXPECT_THAT(game.Prompts(), ElementsAre("800008"));
  EXPECT_THAT(game.Warnings(), ElementsAre(HasSubstr("rests")));

  war.WarType = WarPhase::Normal;
  Get<LegionWar>().UpdateInfo();
  // A host that reports no post as 0 names no officer either.
  for (const LegionPost post : {LegionPost::Elite, LegionPost::Member, LegionPost{0}}) {
    OwnMate()->post = post;
    game.Tap("Declare");
    EXPECT_THAT(game.Prompts(), ElementsAre("800007"));
    EXPECT_THAT(game.Warnings(), ElementsAre(HasSubstr("cannot declare")));
    EXPECT_FALSE(game.IsOpen(UI_DECLAREWAR));
  }
  // None of the refusals above reached the host; the list is asked for once the window really
  // opens.
  EXPECT_THAT(game.Requests(), IsEmpty());

  OwnMate()->post = LegionPost::Leader;
  game.Tap("Declare");
  EXPECT_TRUE(game.IsOpen(UI_DECLAREWAR));
  EXPECT_THAT(game.Requests(), ElementsAre("AskDeclareWarList()"));
}

TEST_F(LegionWarTest, TheHostMovesTheWarThroughItsPhases) {
  OpenIn(WarPhase::Preparation);
  // Going back to Normal also clears the enemy from the store, so his camp has nothing left to
  // show.
  game.Cause("war-phase 0");
  EXPECT_EQ(war.WarType, WarPhase::Normal);
  EXPECT_EQ(war.TargetInfo.Name, "");
  EXPECT_FALSE(game.IsShown(kEnemyHq));
  // The war ended without a rest, so its enemy is free again.
  game.Tap("Declare");
  EXPECT_EQ(game.Text("Panel/Scroll/Grid/00000/Name"), "Iron Jackals");
  EXPECT_EQ(game.Text("Panel/Scroll/Grid/00000/Button/Label"), "Declare war");
  GameUI::closeUI(UI_DECLAREWAR);
  game.Settle();

  // A war that the host starts is fought with the first free legion.
  game.Cause("war-phase 2");
  EXPECT_EQ(war.TargetInfo.Name, "Iron Jackals");
  EXPECT_TRUE(game.IsChecked("State/Fight"));
  // The map was already open, so the change to Fighting keeps it at the own camp, unlike a map
  // opened in that phase. The Fighting button then leads across.
  EXPECT_TRUE(Get<LegionWar>().GetInSelf());
  game.Tap("Fighting");
  game.Wait(0.5);
  EXPECT_TRUE(game.IsShown(kEnemyHq));

  war.SelfInfo.Value = 60;
  game.Cause("war-phase 3");
  // The test sets the score and leaves the result alone; the host works out the win as it enters
  // the rest.
  EXPECT_TRUE(war.IsWin);
  EXPECT_EQ(game.Text("State/Rest/Panel/Text"),
            "Your legion has beaten Iron Jackals, and rests before its next war.");
}

// Starts in peace and reaches the window through the Declare button, as a player does. SetUp then
// reads the requests to drop the one for the list, so a test sees only those it causes itself.
class DeclareWarTest : public LegionWarTest {
 protected:
  void SetUp() override {
    OpenIn(WarPhase::Normal);
    game.Tap("Declare");
    game.Requests();
  }
  std::string Row(int n, std::string_view child) const {
    // Rows are named by their position in five digits, counted from 0, so 2 gives 00002.
    return game.Text(Join("Panel/Scroll/Grid/", ZeroPadded(n, 5), "/", child));
  }
  void Tap(int n) { game.Tap(Join("Panel/Scroll/Grid/", ZeroPadded(n, 5), "/Button")); }
};

TEST_F(DeclareWarTest, ListsTheCandidatesWithTheirStates) {
  EXPECT_THAT(game.Rows("Panel/Scroll/Grid"),
              ElementsAre("00000", "00001", "00002", "00003", "00004", "00005"));
  EXPECT_EQ(Row(0, "Name"), "Iron Jackals");
  EXPECT_EQ(Row(0, "Button/Label"), "At war");
  // A legion that cannot be attacked yet shows the time left in place of the button's words.
  EXPECT_EQ(Row(1, "Button/Label"), "02:00:00");
  EXPECT_EQ(Row(2, "Button/Label"), "Declare war");
  EXPECT_EQ(Row(2, "Level"), "Lv.4");
  // The second number is the capacity for level 4, read from the table so that the check holds if
  // the table changes.
  EXPECT_EQ(Row(2, "Members"),
            Join("Members: 19/", TableManager::TableLegion().GetElement(4)->People));
  EXPECT_EQ(game.LookOf("Panel/Scroll/Grid/00002/Button").color, kButtonBlue);
  EXPECT_EQ(game.LookOf("Panel/Scroll/Grid/00000/Button").color, kButtonGrey);
  EXPECT_TRUE(game.Widget<ScrollState>("Panel/Scroll").scrolls);

  // Legions at war or still waiting ignore the tap, without even a prompt to say why.
  Tap(0);
  Tap(1);
  EXPECT_THAT(game.Prompts(), IsEmpty());
}

TEST_F(DeclareWarTest, ConfirmingDeclaresAndCancellingSendsNothing) {
  Tap(2);
  EXPECT_THAT(game.Prompts(), ElementsAre("130025(Northern Lancers)"));
  game.No();
  EXPECT_TRUE(game.IsOpen(UI_DECLAREWAR));
  EXPECT_THAT(game.Requests(), IsEmpty());

  Tap(2);
  // Drops the second question, which the first round has already checked.
  game.Prompts();
  game.Yes();
  // The request carries the legion's id. The host's answer then closes the window and moves the
  // war to Preparation, and the map behind it shows the new enemy.
  EXPECT_THAT(game.Requests(), ElementsAre("OnDeclareWar(58)"));
  EXPECT_FALSE(game.IsOpen(UI_DECLAREWAR));
  EXPECT_EQ(war.WarType, WarPhase::Preparation);
  EXPECT_EQ(war.TargetInfo.Name, "Northern Lancers");
  EXPECT_EQ(game.Text("State/Ready/Panel/Hint"),
            "Your legion has declared war on Northern Lancers. Man the defence posts before the "
            "fighting begins.");
}

TEST_F(DeclareWarTest, AShortStateListAndAnUnknownLevelLeaveTheirRowsInert) {
  // Two legions come with one state, so the second has none and is shown as at war, which keeps it
  // from being declared on. Level 99 is not in the table: that row logs an error and hides its
  // members, and the next row is still filled.
  Get<DeclareWar>().Init({{.id = 90, .name = "Drift Company", .level = 99, .curNum = 4},
                          {.id = 91, .name = "Ash Riders", .level = 4, .curNum = 9}},
                         {0});
  EXPECT_THAT(game.Errors(), ElementsAre("legionData is null legionLevel:99"));
  EXPECT_FALSE(game.IsShown("Panel/Scroll/Grid/00000/Members"));
  EXPECT_TRUE(game.IsShown("Panel/Scroll/Grid/00001/Members"));
  EXPECT_EQ(Row(1, "Button/Label"), "At war");
  EXPECT_EQ(game.LookOf("Panel/Scroll/Grid/00001/Button").color, kButtonGrey);
  Tap(1);
  EXPECT_THAT(game.Prompts(), IsEmpty());
  // Two rows fit into the view, so the list stays put, while the six above make it scroll.
  EXPECT_FALSE(game.Widget<ScrollState>("Panel/Scroll").scrolls);
}

}  // namespace

}  // namespace drossmere::headless
