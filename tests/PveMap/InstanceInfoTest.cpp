/*
 * Checks the window of a single stage, from what it shows to the battle or sweep it starts. Stages
 * are opened by tapping their node on the map, so the map is always open beneath. An attack asks
 * the server for a battleground and loads the fight when the answer comes, whereas a sweep loads
 * its scene straight away. HoldAnswers keeps the answers back, which lets a test act between a
 * request and its outcome.
 */
#include "Config/Looks.h"
#include "headless/state/Events.h"
#include "tests/PveMap/CampaignTest.h"

namespace drossmere::headless {

namespace {

constexpr const char* kSweep = "Panel/Grid/0_FastFighting";
constexpr const char* kAttack = "Panel/Grid/1_Btn";

class InstanceInfoTest : public CampaignTest {
 protected:
  InstanceInfoTest() {
    // Against the 20 stamina the campaign player starts with, a cost of 6 allows three battles.
    stage.NeedCP = 6;
    SetBuff(PASSIVEBUFF_TYPE::FAST_FIGHT, 1);
  }

  void OpenStage(int stageId = kWon) {
    OpenMap();
    game.Tap(Node(stageId, "/Image"));
  }

  // Refers to the table's own row, so a change made in a test shows the next time the stage is
  // opened.
  InstanceRow& stage = EditRow<InstanceRow>(kWon);
};

TEST_F(InstanceInfoTest, ShowsTheStageThatWasTappedLast) {
  stage.Name = "Mill";
  stage.MaxCount = 3;
  stage.Exp = {NewItem("fixed", ITEMTYPE::Item)};
  // Expected is the fixed item from Exp first, then gold and diamond, then part and rifle in their
  // listed order. The plain item is left out of this list of five.
  stage.DropOut =
      NewDropList({NewItem("part", ITEMTYPE::Equip_Debris), rare, NewItem("plain", ITEMTYPE::Item),
                   NewItem("rifle", ITEMTYPE::Equip, 4), gold});
  ReachStage(kWon).count = 2;
  Store<Events>().activities = {ActivityInfo{}};
  Store<Events>().activities[0].Param1 = 25;
  Store<Events>().activities[0].Timer.Start(60);
  OpenStage();
  EXPECT_EQ(game.Text("Panel/Name/Label"), "Mill");
  EXPECT_EQ(game.Text("Panel/NeedCp/Label"), "6");
  EXPECT_EQ(game.Text("Panel/Act/Count"), "2/3");
  EXPECT_EQ(game.Text("Panel/Discount/Label"), "Experience +25%");
  EXPECT_THAT(game.Column("Panel/DropOut/Item/Grid", "Icon"),
              ElementsAre("fixed", "gold", "diamond", "part", "rifle"));
  EXPECT_TRUE(game.Widget<ScrollState>("Panel/DropOut/Item").scrolls);
  EXPECT_EQ(game.LookOf(Join(kSweep, "/Bg")).color, kButtonBlue);

  // The window is still open on the first stage. Moving to a stage with no limit, no activity and
  // no win must clear the count, the discount and the sweep button.
  Store<Events>().activities.clear();
  EditRow<InstanceRow>(kNext).MaxCount = kInvalidInt32;
  game.Tap(Node(kNext, "/Image"));
  EXPECT_EQ(game.Text("Panel/Act/Count"), "");
  EXPECT_FALSE(game.IsShown("Panel/Discount"));
  EXPECT_THAT(game.Rows("UI_INSTANCE_INFO:Panel/Grid"), ElementsAre("1_Btn"));
}

TEST_F(InstanceInfoTest, RefusalsComeInOrder) {
  struct Case {
    const char* button;
    bool maySweep;
    int stamina;
    const char* prompt;
  };
  stage.MaxCount = 5;
  ReachStage(kWon).count = 5;
  // Stage attempts are used up in all five cases, so the prompt tells which test came first.
  // Attack looks at stamina, then attempts: 5 of the 6 needed brings the offer of rations, 6
  // brings 110211. Sweep looks at the right to sweep before both, as the last case shows with
  // stamina short as well.
  for (const Case& refusal : {Case{kAttack, true, 5, "10006(1 Field rations, 2, 5)"},
                              Case{kAttack, true, 6, "110211"}, Case{kSweep, true, 5, "110004"},
                              Case{kSweep, true, 6, "110211"}, Case{kSweep, false, 5, "150001"}}) {
    if (!refusal.maySweep) Store<Standing>().buffs.clear();
    CounterOf(Counter::Stamina).count = refusal.stamina;
    OpenStage();
    game.Tap(refusal.button);
    EXPECT_THAT(game.Prompts(), ElementsAre(refusal.prompt));
    EXPECT_THAT(game.Requests(), IsEmpty());
    EXPECT_THAT(game.Scenes(), IsEmpty());
  }
  EXPECT_EQ(game.LookOf(Join(kSweep, "/Bg")).color, kButtonGrey);
}

TEST_F(InstanceInfoTest, AttackAndSweepGoOutWhileAttemptsAreLeft) {
  // With the answers held, no battle loads and the map can be opened again for the next case.
  HoldAnswers();
  // One attempt is left at 4 of 5. A limit of 0 or an invalid one does not restrict, even after 99
  // battles.
  for (const auto& [limit, used] : {std::pair{5, 4}, {0, 0}, {kInvalidInt32, 99}}) {
    stage.MaxCount = limit;
    ReachStage(kWon).count = used;
    OpenStage();
    game.Tap(kAttack);
    EXPECT_THAT(game.Requests(), ElementsAre("AskBattleground(30000)")) << limit;
  }
  game.Tap(kSweep);
  EXPECT_THAT(game.Scenes(), ElementsAre("LoadLevel(FIGHTING, FAST_FIGHTING, 30000)"));
}

TEST_F(InstanceInfoTest, TwoQuickTapsOnAttackPayForOneBattle) {
  OpenStage();
  HoldAnswers();
  game.Tap(kAttack);
  game.Tap(kAttack);
  // Both taps send a request, so it is the answers that must tell them apart: the first loads the
  // battle and takes 6 stamina, the second is refused with 110226.
  EXPECT_THAT(game.Requests(), ElementsAre("AskBattleground(30000)", "AskBattleground(30000)"));
  HoldAnswers(false);
  EXPECT_THAT(game.Scenes(), ElementsAre("LoadLevel(FIGHTING, PVE, 30000)"));
  EXPECT_EQ(CounterOf(Counter::Stamina).count, 20 - 6);
  EXPECT_THAT(game.Prompts(), ElementsAre("110226"));

  Fight("win");
  game.Tap("Corvel/OK");
  game.Scenes();
  // Once the battle is over, the same stage can be attacked again; the earlier refusal must not
  // outlast it.
  OpenStage();
  game.Tap(kAttack);
  EXPECT_THAT(game.Scenes(), ElementsAre("LoadLevel(FIGHTING, PVE, 30000)"));
}

TEST_F(InstanceInfoTest, OnlyAWinOverTheBossOpensTheNextChapter) {
  EditRow<InstanceRow>(kBoss).NeedCP = 6;
  // Refers to the live record, so the checks further down see what each battle has changed.
  const PveStageInfo& boss = ReachStage(kBoss);
  OpenStage(kBoss);
  game.Tap(kAttack);
  EXPECT_THAT(game.Scenes(), ElementsAre("LoadLevel(FIGHTING, PVE, 30009)"));
  Fight("lose");
  EXPECT_EQ(boss.starCount, 0);
  game.Tap("Corvel/OK");
  EXPECT_THAT(game.Scenes(), ElementsAre("LoadLevel(CITY)"));

  OpenStage(kBoss);
  game.Tap(kAttack);
  Fight("win");
  EXPECT_GT(boss.starCount, 0);
  // The lost battle is not counted as an attempt, but it did cost stamina: 20 - 6 - 6 = 8.
  EXPECT_EQ(boss.count, 1);
  OpenMap();
  EXPECT_EQ(game.Picture(Node(40000, "/Image/Enemy1")), "pve_anniu_dangqian01");
  EXPECT_EQ(game.Text("Panel/Info/CP/Count"), "8/80");
}

}  // namespace

}  // namespace drossmere::headless
