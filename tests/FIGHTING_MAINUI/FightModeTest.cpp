/*
 * Compares the kinds of battle with each other: which parts of the screen each one shows, how it
 * is left, and what is peculiar to defences, teaching battles, raids and replays. Most tests go
 * through Load, while teaching battles and replays are opened by World and VideoManager and
 * therefore need their own Settle. Load also empties the list of scenes, so a scene found after a
 * tap was caused by that tap.
 */
#include "host/VideoManager.h"
#include "host/World.h"
#include "host/stores/DataPveMap.h"
#include "host/stores/PvpAttribute.h"
#include "tests/FIGHTING_MAINUI/BattleTest.h"

namespace drossmere::headless {

namespace {

using enum FIGHTING_TYPE;
using FightModeTest = BattleTest;

// Root of the replay controls: "bef" is shown before the replay runs and "aft" while it runs.
const std::string kReplay = "Bottom/Corvel/video/";

TEST_F(FightModeTest, EachKindShowsItsOwnParts) {
  // Short names for the widgets. The visible ones are gathered in this order, so the words of each
  // case below must follow it too.
  const std::pair<const char*, std::string> parts[]{
      {"clock", "Top"},
      {"loot", "Top/Corvel/item"},
      {"enemy", "TopRight"},
      {"deploy", "Bottom/Corvel/bef"},
      {"rematch", kBefore + "nextwanjia"},
      {"battle", "Bottom/Corvel/after"},
      {"replay", "Bottom/Corvel/video"},
      {"panel", kLineup + "bg"},
      {"clear", kLineup + "clear"},
      {"quit", kLineup + "tuichu"},
      {"start", kLineup + "start"},
      {"formation", kLineup + "formation"},
  };
  const std::pair<const char*, const char*> cases[]{
      {"PVE", "clock enemy deploy panel quit start"},
      {"FAST_FIGHTING", "clock enemy deploy panel quit start"},
      {"FIRST_FIGHTING", "clock enemy deploy panel quit start"},
      {"TEACH", "clock enemy deploy panel quit start"},
      {"LEGION_WAR", "clock enemy deploy panel quit start"},
      {"PVP", "clock loot enemy deploy panel quit start"},
      {"PATH_OF_HERO", "clock enemy deploy clear quit start"},
      {"WANTED", "clock enemy deploy clear quit start"},
      {"FORMATION", "deploy formation"},
      {"FORMATION_LEGION_WAR", "deploy panel formation"},
      {"VIDEO", "clock enemy replay"},
  };
  for (const auto& [kind, expected] : cases) {
    // Opens the battle by the name of its kind, which runs the command as well as the screen. The
    // kinds share one screen, so a part left visible by the case before would show up here.
    game.Cause(Join("battle ", kind));
    Strings shown;
    for (const auto& [name, path] : parts) {
      if (game.IsShown(path)) shown.emplace_back(name);
    }
    EXPECT_EQ(shown, Words(expected)) << kind;
  }
}

// PVP and the two legion kinds tell the server that the player leaves; the others just change the
// scene. Formations and replays have their own quit buttons.
TEST_F(FightModeTest, EachKindIsLeftInItsOwnWay) {
  const struct {
    FIGHTING_TYPE type;
    std::string button;
    Strings requests;
    const char* scene;
  } cases[]{
      {PVE, kLineup + "tuichu", {}, "LoadLevel(CITY)"},
      {PVP, kLineup + "tuichu", {"StopAttackPvp()"}, "LoadLevel(PVP)"},
      {LEGION_WAR, kLineup + "tuichu", {"OnLegionCancelAttack()"}, "LoadLevel(CITY)"},
      {FORMATION, kLineup + "formation/tuichu", {}, "LoadLevel(CITY)"},
      {FORMATION_LEGION_WAR,
       kLineup + "formation/tuichu",
       {"OnLeaveLegionDefen()"},
       "LoadLevel(CITY)"},
      {VIDEO, kReplay + "bef/tuichu", {}, "ReturnCity()"},
  };
  for (const auto& [type, button, requests, scene] : cases) {
    Load(type);
    game.Tap(button);
    EXPECT_EQ(game.Requests(), requests) << static_cast<int>(type);
    EXPECT_THAT(game.Scenes(), ElementsAre(scene)) << static_cast<int>(type);
  }
}

TEST_F(FightModeTest, TheLadderAndBountiesClearWithoutThePanel) {
  for (const FIGHTING_TYPE type : {PATH_OF_HERO, WANTED}) {
    Load(type);
    game.Cause("deploy");
    // These kinds have no lineup panel, so the button stands outside "bg". The deployed unit
    // returns to its cell, giving 5 and 2 again.
    game.Tap(kLineup + "clear");
    EXPECT_THAT(game.Column(kBefore + "Grid", "Number"), ElementsAre("5", "2"));
    Start();
    // Both fights start with the same player and units, so the missing switch is due to the kind.
    EXPECT_EQ(game.IsShown(kAfter + "zidong"), type == WANTED);
  }
}

TEST_F(FightModeTest, ATeachingBattleHasNoAutomaticAirSupport) {
  // The stage and the guide must reach the scene's arguments in this order: 3, then 8.
  World::LoadLevelAsync_lua(World::Teach{.stageId = 3, .guideId = 8});
  game.Settle();
  EXPECT_THAT(game.Scenes(), ElementsAre("LoadLevel(FIGHTING, TEACH, 3, 8)"));
  Start();
  EXPECT_TRUE(game.IsShown(kAfter + "jiasu"));
  // Level 20 is enough for the switch in a bounty battle, so here it is missing because of the
  // kind.
  EXPECT_FALSE(game.IsShown(kAfter + "zidong"));
}

TEST_F(FightModeTest, ASavedDefenceStaysOpenAndIsOnTheFieldNextTime) {
  const std::string land = "TopLeft/Corvel/Immediate";
  // With no saved defence there is nothing to take off the field, and the button at "land" is
  // hidden.
  DataPveMap::Instance().formationDefense.clear();
  Load(FORMATION);
  EXPECT_FALSE(game.IsShown(land));
  game.Cause("deploy 60000");
  game.Tap(kLineup + "formation/start");
  EXPECT_THAT(game.Requests(), ElementsAre("SaveFormation(2)"));
  EXPECT_TRUE(game.IsOpen(FIGHTING_MAINUI));

  // The saved tank is put back on the field by loading, so 2 - 1 = 1 is left in the grid.
  Load(FORMATION);
  EXPECT_THAT(game.Column(kBefore + "Grid", "Number"), ElementsAre("5", "1"));
  game.Tap(land);
  EXPECT_FALSE(game.IsShown(land));

  // The legion's defence is sent by a request of its own, but keeps the screen open in the same
  // way.
  Load(FORMATION_LEGION_WAR);
  game.Tap(kLineup + "formation/start");
  EXPECT_THAT(game.Requests(), ElementsAre("OnLegionDefenFm()"));
  EXPECT_TRUE(game.IsOpen(FIGHTING_MAINUI));
}

TEST_F(FightModeTest, RevengeIsUsedUpByTheStartOfTheRaid) {
  // The test keeps its own pointer to the report, so it can see the flag change inside the shared
  // object. Loading leaves the flag alone, the start clears it, and the report itself stays in
  // place.
  const auto report = std::make_shared<AnchorInfo>(AnchorInfo{.isFuckback = true});
  PvpAttribute::Instance().FuckbackAnchorInfo = report;
  Load(PVP);
  EXPECT_TRUE(report->isFuckback);
  Start();
  EXPECT_FALSE(report->isFuckback);
  EXPECT_EQ(PvpAttribute::Instance().FuckbackAnchorInfo, report);
}

TEST_F(FightModeTest, AReplayIsSharedOnlyFromAReportAndNeedsNoPrivilege) {
  // At level 1 and without a privilege, a live battle would refuse the higher speeds and the skip.
  // A replay allows both.
  player.Level = 1;
  VideoManager& videos = VideoManager::Instance();
  videos.PlayVideo(7);
  // The report is set after PlayVideo and before Settle, which opens the screen. The replay at the
  // end gets no report and shows no share button, so the one set here does not carry over.
  videos.m_AnchorInfo = std::make_shared<AnchorInfo>(AnchorInfo{.id = 44});
  game.Settle();
  EXPECT_EQ(game.Text(kReplay + "share/Label"), "Share");
  EXPECT_EQ(game.LookOf(kReplay + "share").position, Vector3(-450, 60));
  EXPECT_FALSE(game.IsShown(kReplay + "aft"));

  // Starting the replay swaps "bef" for "aft", whose buttons are tapped next.
  game.Tap(kReplay + "bef/kaishi");
  EXPECT_FALSE(game.IsShown(kReplay + "bef"));
  game.Tap(kReplay + "share");
  EXPECT_THAT(game.Requests(), ElementsAre("ChatMessageVideo(44)"));
  for (const int speed : {2, 4, 1}) {
    game.Tap(kReplay + "aft/jiasu");
    EXPECT_EQ(game.Text(kReplay + "aft/jiasu/Label"), Join("x", speed));
    EXPECT_EQ(Host().clock.gameSpeed, speed);
  }
  game.Tap(kReplay + "aft/tiaoguo");
  EXPECT_TRUE(game.IsOpen(FIGHTING_FIGHTRESULT));

  videos.PlayVideo(7);
  game.Settle();
  EXPECT_FALSE(game.IsShown(kReplay + "share"));
}

}  // namespace

}  // namespace drossmere::headless
