/*
 * Plays raids from the map through to their end and checks what they leave behind: loot and feat,
 * the opponent who stands on the map afterwards, and the holder of a refinery. Each test taps a
 * head, attacks from the window that opens and lets `Fight` finish the battle and return to the
 * map, where names and marks are read again.
 */
#include "headless/state/Battle.h"
#include "tests/Pvp/RaidTest.h"

namespace drossmere::headless {

namespace {

// The attack button in an opponent's window and in that of the player's own refinery; the target
// refinery's window has another path.
constexpr const char* kAttack = "Panel/Fighting";

class RaidOutcomeTest : public RaidTest {
 protected:
  /// Plays the battle that has been loaded to its end, "win" or "lose", and returns to the map.
  void Fight(std::string_view outcome) {
    game.Cause("deploy");
    game.Tap("BottomRight/Corvel/Lineup/start");
    game.Cause(outcome);
    game.Tap("Corvel/OK");
  }

  std::string NameOn(std::string_view head) const { return game.Text(At(head, "Fighting/Name")); }
};

TEST_F(RaidOutcomeTest, AWinBringsWhatTheOpponentsWindowPromised) {
  SampleEnemy& sample = Store<SampleEnemy>();
  sample.garrison = {{10000, 50}};
  sample.storePerLevel = 400;
  sample.vaultPerLevel = 100;
  SetItem(ITEM_ID::MONEY, 0);

  // Bob is a rank below the player, which takes a tenth off his 1440 coins and a point of feat.
  game.Show(UI_NEWPVP);
  TapHead("PvpItem8");
  EXPECT_EQ(game.Text("Panel/Grid/3Money/Money"), "1296");
  EXPECT_EQ(game.Text("Panel/Grid/4Feat/Feat"), "19");
  game.Tap(kAttack);
  EXPECT_EQ(game.Text("Top/Corvel/item/Money"), "1,296");
  EXPECT_EQ(game.Text("Top/Corvel/item/Feat"), "19");
  Fight("win");
  // Coins started at 0, so the total is the loot alone: 1440 less a tenth is 1296.
  EXPECT_EQ(player.Money(), 1296);
  EXPECT_EQ(player.Feat, 150 + 19);
}

TEST_F(RaidOutcomeTest, OnlyABeatenOpponentMakesWayAndOnlyForARivalWhoWaits) {
  // The order matters: only the last case puts Cid in Ann's place, and the cases before it need
  // her still there.
  const struct {
    const char* outcome;
    std::vector<PvpPlayerView> waiting;
    const char* afterwards;
  } cases[]{
      {"lose", {cid}, "[ff0000]Ann"}, {"win", {}, "[ff0000]Ann"}, {"win", {cid}, "[ff0000]Cid"}};
  game.Show(UI_NEWPVP);
  for (const auto& [outcome, waiting, afterwards] : cases) {
    SCOPED_TRACE(Join(outcome, " ", waiting.size()));
    Store<Rivals>().waiting = waiting;
    TapHead("PvpItem7");
    game.Tap(kAttack);
    Fight(outcome);
    // Right after the battle the old name is still shown; a change becomes visible only during the
    // wait that follows.
    EXPECT_EQ(NameOn("PvpItem7"), "[ff0000]Ann");
    game.Wait(2);
    EXPECT_EQ(NameOn("PvpItem7"), afterwards);
    EXPECT_EQ(NameOn("PvpItem8"), "[ff0000]Bob");
  }
  EXPECT_EQ(game.Text("RightTop/RightTop/Info/Time/Count"), "0");
}

TEST_F(RaidOutcomeTest, OnlyAWinTakesARefineryAndItBringsNoLoot) {
  pvp.MyPvpFactory = {me, bob};
  pvp.TargetPvpFactory = {ann, bob};
  SetItem(ITEM_ID::MONEY, 0);
  game.Show(UI_NEWPVP);
  for (const auto& [head, attack] :
       {std::pair{"MyResource", kAttack}, {"TargetResource", "Panel/Button/Fighting"}}) {
    // The loss comes first, because the win marks the refinery as taken and the mark must still be
    // absent after a loss.
    for (const bool won : {false, true}) {
      SCOPED_TRACE(Join(head, won ? " won" : " lost"));
      TapHead(head);
      game.Tap(attack);
      // Bob is the second of both pairs and is the one fought, even where Ann is the owner.
      EXPECT_EQ(FightingManager::Instance().RightCorps.Castle->Name, "Bob");
      Fight(won ? "win" : "lose");
      EXPECT_EQ(game.IsShown(At(head, "Resource/Had")), won);
    }
  }
  // Taking the refinery from Bob leaves its owner as she was. Four battles, two of them won, have
  // added neither coins nor feat to the starting 0 and 150.
  EXPECT_EQ(pvp.TargetPvpFactory->owner_view.name, "Ann");
  EXPECT_EQ(player.Money(), 0);
  EXPECT_EQ(player.Feat, 150);
}

}  // namespace

}  // namespace drossmere::headless
