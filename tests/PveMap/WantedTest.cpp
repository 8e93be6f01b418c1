/*
 * Checks the bounty window, opened from the map, and its way into battle. The challenge button
 * passes through several gates: the stage that unlocks the bounty must be won, a running wait must
 * be bought off, and too little power must be confirmed before the request goes out. Each test
 * changes one of these from a state in which all of them are open. The last test pins down which
 * rewards are listed and in what order.
 */
#include "Config/Looks.h"
#include "host/stores/WantedAttribute.h"
#include "tests/PveMap/CampaignTest.h"

namespace drossmere::headless {

namespace {

constexpr int kBounty = 70;
constexpr const char* kChallenge = "Panel/Info/Button";

/// An unlocked bounty, for which the player is just strong enough.
class WantedTest : public CampaignTest {
 protected:
  WantedTest() {
    wanted.CurIndex = kBounty;
    // A won stage unlocks the bounty, and 500 power against 500 needed is exactly enough, so one
    // point less brings the warning.
    bounty.openid = kWon;
    bounty.fight = 500;
    player.TotalFight = 500;
  }

  void OpenBounty() {
    OpenMap();
    game.Tap("Panel/Wanted");
  }

  Strings RewardsOf(std::vector<Int2> drops) {
    bounty.dropOut = NewDropList(std::move(drops));
    OpenBounty();
    return game.Column("Panel/Info/DropOut/Panel/Grid", "Icon");
  }

  WantedAttribute& wanted = WantedAttribute::Instance();
  WantedRow& bounty = EditRow<WantedRow>(kBounty);
};

TEST_F(WantedTest, NeedsTheLevelAndABounty) {
  player.Level = Common::WANTED_OPEN_LEVEL - 1;
  OpenMap();
  EXPECT_FALSE(game.IsShown("Panel/Wanted"));

  ++player.Level;
  // Index 0 means no bounty and keeps the window shut. Index 71, given no row in this test, does
  // open it, but the challenge then does nothing.
  wanted.CurIndex = 0;
  OpenBounty();
  EXPECT_THAT(game.Prompts(), ElementsAre("700006"));
  EXPECT_FALSE(game.IsOpen(UI_WANTED));

  wanted.CurIndex = kBounty + 1;
  OpenBounty();
  game.Tap(kChallenge);
  EXPECT_THAT(game.Prompts(), IsEmpty());
  EXPECT_THAT(game.Requests(), IsEmpty());
}

TEST_F(WantedTest, LockedBountyNamesItsStage) {
  EditRow<InstanceRow>(kNext).Name = "Mill";
  // The first stage has been reached but not won; the second has no row, so its name is empty.
  // Both keep the bounty locked.
  for (const auto& [stage, name] : {std::pair{kNext, "Mill"}, {990000, ""}}) {
    bounty.openid = stage;
    OpenBounty();
    EXPECT_EQ(game.Text("Panel/Info/Text"), Join("Win the stage ", name, " first."));
    EXPECT_TRUE(game.IsShown("Panel/Info/SuoImage"));
    EXPECT_FALSE(game.IsShown("Panel/Info/AtkValue"));
    EXPECT_EQ(game.LookOf("Panel/Info/Button/Bg").color, kButtonGrey);
    game.Tap(kChallenge);
    EXPECT_THAT(game.Prompts(), ElementsAre(Join("700002(", name, ")")));
  }
}

TEST_F(WantedTest, ChallengeEndsTheWaitBeforeItTestsPower) {
  wanted.WantedTimeCallBack.Start(300);
  // One point short of the 500 needed, yet the first question is about the wait. Power comes up
  // only after the wait has been bought off.
  player.TotalFight = 499;
  OpenBounty();
  EXPECT_TRUE(game.IsShown("Panel/Info/Label3"));
  EXPECT_FALSE(game.IsShown("Panel/Info/Label2"));
  game.Tap(kChallenge);
  EXPECT_THAT(game.Prompts(), ElementsAre("10000(5 Gold)"));
  game.No();
  game.Tap(kChallenge);
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre("OnOverWantedTime()"));
  // Gives the running clock a second to notice that the wait is over and clear its text.
  game.Wait(1);
  EXPECT_EQ(game.Text("Panel/Info/Time"), "");

  // Keeps the answer to the challenge back, so no battle loads and the button can be tapped again.
  HoldAnswers();
  game.Prompts();
  game.Tap(kChallenge);
  EXPECT_THAT(game.Prompts(), ElementsAre("700007"));
  game.No();
  game.Tap(kChallenge);
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre("OnLoginWanted(70)"));

  // With enough power the same tap sends the request without a question.
  player.TotalFight = 500;
  game.Tap(kChallenge);
  EXPECT_THAT(game.Requests(), ElementsAre("OnLoginWanted(70)"));
}

TEST_F(WantedTest, AWinBringsTheNextBountyAfterAWait) {
  // The next bounty also needs a row with a won stage, or it would appear locked rather than
  // waiting.
  EditRow<WantedRow>(kBounty + 1).openid = kWon;
  OpenBounty();
  EXPECT_TRUE(game.IsShown("Panel/Info/Label2"));
  game.Tap(kChallenge);
  EXPECT_THAT(game.Scenes(), ElementsAre("LoadLevel(FIGHTING, WANTED, 70)"));
  Fight("win");
  OpenBounty();
  EXPECT_EQ(game.Text("Panel/Info/Label"), "71");
  EXPECT_TRUE(game.IsShown("Panel/Info/Label3"));
}

TEST_F(WantedTest, RewardsAreCurrenciesThenPlainItemsOfAShortListThenTheBestEquipment) {
  const Int2 plain = NewItem("plain", ITEMTYPE::Item);
  const Int2 part = NewItem("part", ITEMTYPE::Equip_Debris);
  // Gold comes before diamond whatever the order of the list. A plain item is shown in a list of
  // three but not in one of four.
  EXPECT_THAT(RewardsOf({rare, gold}), ElementsAre("gold", "diamond"));
  EXPECT_THAT(RewardsOf({part, plain, gold}), ElementsAre("gold", "plain", "part"));
  EXPECT_THAT(RewardsOf({part, plain, gold, rare}), ElementsAre("gold", "diamond", "part"));

  std::vector<Int2> many{gold, rare};
  for (int quality = 1; quality <= 12; ++quality) {
    many.push_back(NewItem(Join(quality), ITEMTYPE::Equip, quality));
  }
  // Ten rewards fit: the two currencies and the eight best of twelve pieces, so qualities 12 down
  // to 5 are shown and 4 to 1 are cut.
  EXPECT_THAT(RewardsOf(many),
              ElementsAre("gold", "diamond", "12", "11", "10", "9", "8", "7", "6", "5"));
}

}  // namespace

}  // namespace drossmere::headless
