/*
 * Checks the legion boss screen and its donation window. The fixture builds a ladder of two bosses
 * and an army of two unit types, so every sum can be worked out by hand. Picks made in a visit are
 * collected until Donate sends them; the answer then takes the units from the army and adds their
 * value to the player's and the legion's totals. When a fight ends, the legion's total decides
 * whether the boss counts as beaten.
 */
#include "UI/Legion/Boss/LegionBoss.h"
#include "UI/Legion/Boss/LegionBossDonate.h"
#include "headless/state/LegionBoss.h"
#include "headless/state/Units.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataLegion.h"
#include "host/tables/LegionBoss.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

// These are base ids; the unit rows shown belong to base + 1, so 710000 appears as
// Copy0000710001_.
constexpr int kScouts = 710000;
constexpr int kGunners = 720000;
constexpr const char* kScoutRow = "Panel/Scroll/Grid/Copy0000710001_";
constexpr const char* kGunnerRow = "Panel/Scroll/Grid/Copy0000720001_";
constexpr const char* kTime = "Panel/Fighting/Time";

/// A ladder of two bosses. The player owns 9 scouts worth 30 each and 2 gunners worth 45.
class LegionBossTest : public GameTest {
 protected:
  LegionBossTest() {
    // The ladder is replaced whole, since the count of bosses in the labels comes from this table.
    Table<LegionBossRow>().Clear();
    AddBoss(1, "Colossus", 2000, {{111, 1}});
    AddBoss(2, "Wyrm", 5000, {{112, 1}});
    legion.BossIndex = 0;
    legion.LegionBossDonate = 1200;
    legion.SelfLegionBossDonate = 0;
    legion.LegionBossCallBack.reset();
    // Assigning the whole map removes any other troops, which would add rows to the donation grid.
    Store<Army>().troops = {{kScouts, {.owned = 9}}, {kGunners, {.owned = 2}}};
    AddCorps(kScouts, 30);
    AddCorps(kGunners, 45);
  }

  static void AddBoss(int id, std::string name, int need, std::vector<Int2> drops) {
    LegionBossRow row;
    row.index = row.ID = id;
    row.Name = std::move(name);
    row.Model = "Art/Model/Corps/Tanks";
    row.ShadowModel = "Art/Model/Corps/Shadow";
    row.AttackNeedSoldier = need;
    row.DropOut = std::move(drops);
    Table<LegionBossRow>().Put(std::move(row));
  }

  static void AddCorps(int baseId, int value) {
    // The value sits on the row at base + 1, the same id the grid rows carry.
    CorpsRow& row = EditRow<CorpsRow>(baseId + 1);
    row.Image = baseId == kScouts ? "scouts" : "gunners";
    row.SoldierVal = value;
  }

  void OpenBoss() {
    GameUI::openUI(UI_LEGIONBOSS);
    game.Settle();
  }

  void OpenDonate() {
    OpenBoss();
    game.Tap("Panel/Donate");
  }

  void TapTimes(const char* row, int times) {
    for (int i = 0; i < times; ++i) game.Tap(row);
  }

  DataLegion& legion = DataLegion::Instance();
};

TEST_F(LegionBossTest, ShowsThePresentBossOrTheLastOnceAllAreBeaten) {
  struct Case {
    int beaten;
    const char* name;
    const char* count;
    bool over;
  };
  // With two bosses, 2 beaten and 5 beaten must look alike: the last boss stays on show and the
  // ladder is over.
  for (const Case& c :
       {Case{0, "Colossus", "Bosses beaten: 0/2", false},
        Case{1, "Wyrm", "Bosses beaten: 1/2", false}, Case{2, "Wyrm", "Every boss is beaten", true},
        Case{5, "Wyrm", "Every boss is beaten", true}}) {
    SCOPED_TRACE(c.beaten);
    legion.BossIndex = c.beaten;
    // Put back on each pass because the pass before may have started a fight.
    legion.LegionBossCallBack.reset();
    OpenBoss();
    EXPECT_EQ(game.Text("Panel/Boss/Name"), c.name);
    EXPECT_EQ(game.Text("Panel/Idle/Count"), c.count);
    EXPECT_EQ(game.Text("Panel/Boss/Donated"), "The legion has given 1200/100000");
    EXPECT_EQ(game.IsChecked("Panel/Idle/Start/Checkbox"), c.over);
    game.Tap("Panel/Idle/Start");
    // Once all bosses are beaten, Start is still there to tap but sends nothing.
    EXPECT_EQ(game.Requests(), c.over ? Strings{} : Strings{"OnLegionBossStart()"});
    game.Tap("Panel/Bg/Close");
  }
}

TEST_F(LegionBossTest, TheFightShowsItsCountdownAndEachNewFightIsFollowed) {
  OpenBoss();
  EXPECT_EQ(game.Text(kTime), "");
  EXPECT_TRUE(game.IsShown("Panel/Idle"));

  game.Tap("Panel/Idle/Start");
  EXPECT_TRUE(game.IsShown("Panel/Fighting"));
  EXPECT_FALSE(game.IsShown("Panel/Idle"));
  EXPECT_EQ(game.Text(kTime), "00:30:00");
  game.Wait(60);
  EXPECT_EQ(game.Text(kTime), "00:29:00");

  game.Cause("boss-end");
  game.Settle();
  EXPECT_TRUE(game.IsShown("Panel/Idle"));
  // The legion has given 1200 and Colossus needs 2000, so the end of this fight counts no boss.
  EXPECT_EQ(game.Text("Panel/Idle/Count"), "Bosses beaten: 0/2");

  // The second fight has a countdown of its own, which the label follows.
  game.Tap("Panel/Idle/Start");
  game.Wait(1);
  EXPECT_EQ(game.Text(kTime), "00:29:59");
  game.Requests();
}

TEST_F(LegionBossTest, ABeatenBossCountsOnceTheScreenShowsAgain) {
  // Exactly the amount Colossus needs, which is enough to beat it.
  legion.LegionBossDonate = 2000;
  OpenBoss();
  game.Tap("Panel/Idle/Start");
  game.Cause("boss-end");
  game.Settle();
  // The index and the donated total change as soon as the fight ends, while the name stays
  // Colossus until the screen is opened again.
  EXPECT_EQ(legion.BossIndex, 1);
  EXPECT_EQ(game.Text("Panel/Boss/Donated"), "The legion has given 0/100000");
  EXPECT_EQ(game.Text("Panel/Boss/Name"), "Colossus");

  OpenBoss();
  EXPECT_EQ(game.Text("Panel/Boss/Name"), "Wyrm");
  // The earlier boss's model and shadow are gone.
  EXPECT_THAT(game.Rows("Panel/Boss/Model"), ElementsAre("Tanks", "Shadow2"));
  game.Requests();
}

TEST_F(LegionBossTest, TheRewardPictureOpensTheFirstDropOnly) {
  OpenBoss();
  game.Tap("Panel/Boss/Reward");
  EXPECT_EQ(game.Text("Panel/Bg/Title"), "[4cd137]Wooden chest[-]");
  EXPECT_EQ(game.Text("Panel/Text"), "A day's first supplies.");
  game.Back();

  // A boss without drops, and one whose drop id gives nothing to show: in both cases the picture
  // must open no window.
  for (const std::vector<Int2>& drops : {std::vector<Int2>{}, std::vector<Int2>{{999999, 1}}}) {
    Table<LegionBossRow>().Clear();
    AddBoss(1, "Colossus", 2000, drops);
    OpenBoss();
    game.Tap("Panel/Boss/Reward");
    EXPECT_FALSE(game.IsOpen(UI_LEGIONBOSSREWARDTIPS));
  }
}

TEST_F(LegionBossTest, AVisitTakesUnitsUntilItsOwnValueReachesTheCap) {
  OpenDonate();
  EXPECT_THAT(game.Rows("Panel/Scroll/Grid"), ElementsAre("Copy0000710001_", "Copy0000720001_"));
  EXPECT_EQ(game.Text("Panel/Player"), "Your donations: 0/200");

  std::vector<std::string> seen;
  // The cap of 200 is tested before a unit is added, not after. At 180 a seventh scout is still
  // taken, giving 210, and the eighth and ninth taps are refused.
  for (int i = 0; i < 9; ++i) {
    game.Tap(kScoutRow);
    seen.push_back(game.Text("Panel/Visit"));
  }
  EXPECT_THAT(seen, ElementsAre("Chosen now: 30", "Chosen now: 60", "Chosen now: 90",
                                "Chosen now: 120", "Chosen now: 150", "Chosen now: 180",
                                "Chosen now: 210", "Chosen now: 210", "Chosen now: 210"));
  EXPECT_EQ(game.Text(kScoutRow + std::string("/Count")), "7/9");
  // The label stops at 200 although 210 is chosen.
  EXPECT_EQ(game.Text("Panel/Player"), "Your donations: 200/200");
  // The cap is on the value of the whole visit, so another unit type is refused as well.
  TapTimes(kGunnerRow, 1);
  EXPECT_EQ(game.Text(kGunnerRow + std::string("/Count")), "0/2");

  game.Tap("Panel/Donate");
  EXPECT_THAT(game.Requests(), ElementsAre("OnLegionBossDonate()"));
  EXPECT_FALSE(game.IsOpen(UI_LEGIONBOSSDONATE));
  EXPECT_EQ(Store<Army>().troops[kScouts].owned, 2);
  // The stored total is the full 210, not the capped figure of the label, and the legion goes from
  // 1200 to 1410.
  EXPECT_EQ(legion.SelfLegionBossDonate, 210);
  EXPECT_EQ(game.Text("Panel/Boss/Donated"), "The legion has given 1410/100000");
}

TEST_F(LegionBossTest, EarlierDonationsCapTheLabelButNotTheVisit) {
  // Earlier donations count in the label, 150 + 30 = 180 and then 210 shown as 200, but the visit
  // itself starts from 0 and can still take units.
  legion.SelfLegionBossDonate = 150;
  OpenDonate();
  EXPECT_EQ(game.Text("Panel/Player"), "Your donations: 150/200");
  game.Tap(kScoutRow);
  EXPECT_EQ(game.Text("Panel/Player"), "Your donations: 180/200");
  game.Tap(kScoutRow);
  EXPECT_EQ(game.Text("Panel/Player"), "Your donations: 200/200");

  // A type of which two units are owned takes exactly two.
  TapTimes(kGunnerRow, 3);
  EXPECT_EQ(game.Text(kGunnerRow + std::string("/Count")), "2/2");
  // Two scouts and two gunners: 60 + 90 = 150, without the earlier 150.
  EXPECT_EQ(game.Text("Panel/Visit"), "Chosen now: 150");
}

TEST_F(LegionBossTest, ClosingWithoutDonatingSendsNothingAndForgetsThePicks) {
  OpenDonate();
  TapTimes(kScoutRow, 3);
  game.Tap("Panel/Bg/Close");
  EXPECT_THAT(game.Requests(), IsEmpty());
  // Closing must also empty the waiting picks, or the next donation would send the three scouts.
  EXPECT_THAT(TakeBossDonations(), IsEmpty());

  // A new visit starts from nothing, and only its picks are sent.
  game.Tap("Panel/Donate");
  EXPECT_EQ(game.Text(kScoutRow + std::string("/Count")), "0/9");
  game.Tap(kGunnerRow);
  game.Tap("Panel/Donate");
  game.Settle();
  EXPECT_THAT(game.Requests(), ElementsAre("OnLegionBossDonate()"));
  EXPECT_EQ(Store<Army>().troops[kScouts].owned, 9);
  EXPECT_EQ(Store<Army>().troops[kGunners].owned, 1);
  // One gunner worth 45 on top of 1200; the scouts of the abandoned visit add nothing.
  EXPECT_EQ(legion.LegionBossDonate, 1245);
}

TEST_F(LegionBossTest, ADonationRefusedWhileOneIsOnItsWayKeepsItsPicksForTheNext) {
  OpenDonate();
  TapTimes(kScoutRow, 2);
  // The first donation, two scouts, is now under way without an answer. The gunner is picked and
  // sent in that gap, so the second request is the one refused.
  HoldAnswers();
  GGameClientMessages::OnLegionBossDonate();
  game.Tap(kGunnerRow);
  GGameClientMessages::OnLegionBossDonate();
  HoldAnswers(false);
  game.Settle();
  EXPECT_THAT(game.Prompts(), ElementsAre("110226"));
  // The two scouts have left the army, 9 - 2 = 7, while the refused gunner is still owned.
  EXPECT_EQ(Store<Army>().troops[kScouts].owned, 7);
  EXPECT_EQ(Store<Army>().troops[kGunners].owned, 2);

  // No new pick is made here: the gunner kept from the refused request is what gets sent.
  game.Tap("Panel/Donate");
  game.Settle();
  EXPECT_EQ(Store<Army>().troops[kGunners].owned, 1);
  // Scouts give 2 x 30 and the gunner 45, each counted once despite the refusal.
  EXPECT_EQ(legion.LegionBossDonate, 1200 + 60 + 45);
}

}  // namespace

}  // namespace drossmere::headless
