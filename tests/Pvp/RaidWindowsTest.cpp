/*
 * Follows a raid through its windows, from the opponent's card or a match to the loaded battle,
 * and covers the refinery, fire, record and rank windows beside it. A test sets counters, items
 * and timers first, then shows a window, taps a button and answers the question with Yes or No.
 * Prompts, requests and scenes pile up until they are read, so a bare call to one of them throws
 * away what a later check must not see.
 */
#include "UI/Pvp/NewPvpPlayerInfo.h"
#include "UI/Pvp/Pvp.h"
#include "host/World.h"
#include "tests/Pvp/RaidTest.h"

namespace drossmere::headless {

namespace {

constexpr const char* kAttack = "Panel/Fighting";
constexpr const char* kMatch = "Panel/Match";
constexpr const char* kBuy = "RightTop/RightTop/Info/BuyTime";

class RaidWindowsTest : public RaidTest {
 protected:
  static bool IsLoading() { return Host().windows.loading.contains(LoadingKind::PvpMatching); }

  /// And goes back to the map, where the next raid may start.
  void ExpectRaidLoaded() {
    EXPECT_THAT(game.Scenes(), ElementsAre("LoadLevel(FIGHTING, PVP)"));
    EXPECT_TRUE(game.IsOpen(FIGHTING_MAINUI));
    World::LoadLevelAsync_lua(World::Scene::PVP);
    game.Settle();
    // Drops what the way back has recorded, so that the next raid's check finds its own scene
    // alone.
    game.Scenes();
  }
};

TEST_F(RaidWindowsTest, TheOpponentsWindowShowsWhatARaidMayWin) {
  game.Show(UI_NEWPVP);
  TapHead("PvpItem7");
  EXPECT_EQ(game.Text("Panel/Grid/1Name/Name"), "Ann, level 12");
  EXPECT_EQ(game.Picture("Panel/Grid/1Name/Sprite"), "major");
  EXPECT_EQ(game.Picture("Panel/Head/Player"), "Ann.png");
  EXPECT_EQ(game.Picture("Panel/Head/Flag"), "flag_51");
  EXPECT_EQ(game.Text("Panel/Grid/2Legion/Label"), "Owls");
  EXPECT_EQ(game.Text("Panel/ChangeMoney/Money"), "200");

  // An empty legion name shows as "none". Bob is among pvp.Players and gets his 18 feat; the
  // made-up player below is not, and the same 18 shows as "?".
  Get<NewPvpPlayerInfo>().SetInfo({{bob}, "", 1500, 18});
  EXPECT_EQ(game.Text("Panel/Grid/2Legion/Label"), "none");
  EXPECT_EQ(game.Text("Panel/Grid/3Money/Money"), "1500");
  EXPECT_EQ(game.Text("Panel/Grid/4Feat/Feat"), "18");
  Get<NewPvpPlayerInfo>().SetInfo({{Person(1, "Nobody")}, "", 1500, 18});
  EXPECT_EQ(game.Text("Panel/Grid/4Feat/Feat"), "?");
}

TEST_F(RaidWindowsTest, AnAttackNeedsOneLeftAndConsentToEndTheShield) {
  const struct {
    ScreenKey key;
    const char* button;
    const char* request;
  } cases[]{{UI_NEWPVP_PLAYER_INFO, kAttack, "ReadyAttackPvp(7)"},
            {UI_PVP, kMatch, "Pvp_StartMatching(1, 0)"}};
  HoldAnswers();
  for (const auto& [key, button, request] : cases) {
    SCOPED_TRACE(request);
    game.Show(key);
    // The shield runs during both refusals, yet with no attack left only the offer to buy comes
    // up. The attacks are therefore tested before the shield, and one tap asks one question.
    player.ShieldOverTimeCallBack.Start(600);
    CounterOf(Counter::PvpAttacksLeft).count = 0;
    game.Tap(button);
    game.No();
    CounterOf(Counter::PvpAttacksLeft).count = 1;
    game.Tap(button);
    game.No();
    EXPECT_THAT(game.Prompts(), ElementsAre(testing::StartsWith("10007("), "110012"));
    EXPECT_THAT(game.Requests(), IsEmpty());
    EXPECT_FALSE(IsLoading());

    game.Tap(button);
    game.Yes();
    EXPECT_THAT(game.Prompts(), ElementsAre("110012"));
    EXPECT_THAT(game.Requests(), ElementsAre(request));
    // The answer is held, so the window waits for it. Only the matching screen covers itself with
    // the loading display meanwhile.
    EXPECT_TRUE(game.IsOpen(key));
    EXPECT_EQ(IsLoading(), key == UI_PVP);
  }
}

TEST_F(RaidWindowsTest, ARaidUsesUpAnAttackAndTheShield) {
  player.ShieldOverTimeCallBack.Start(600);
  game.Show(UI_NEWPVP_PLAYER_INFO);
  game.Tap(kAttack);
  game.Yes();
  ExpectRaidLoaded();
  EXPECT_EQ(CounterOf(Counter::PvpAttacksLeft).count, 2);
  EXPECT_TRUE(player.ShieldOverTimeCallBack.IsOver());
}

TEST_F(RaidWindowsTest, TheShieldQuestionKeepsTheOpponentThatItWasAbout) {
  player.ShieldOverTimeCallBack.Start(600);
  game.Show(UI_NEWPVP_PLAYER_INFO);
  HoldAnswers();
  game.Tap(kAttack);
  // Bob, with index 8, takes over the window while the question about Ann is open. Yes must still
  // attack index 7, the one that was shown at the tap.
  Get<NewPvpPlayerInfo>().SetInfo({pvp.Players.back(), "", 0, 0});
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre("ReadyAttackPvp(7)"));
}

TEST_F(RaidWindowsTest, BuyingAttacksTakesAPurchaseAndATokenWithNoRetry) {
  // Two purchases are enough for the two that succeed below; the third try must fail.
  CounterOf(Counter::PvpPurchasesLeft).count = 2;
  SetItem(ITEM_ID::PVP_TOKEN, 0);
  game.Show(UI_NEWPVP);
  game.Tap(kBuy);
  EXPECT_THAT(game.Prompts(),
              ElementsAre(testing::MatchesRegex(R"(10007\(.*1 Raid orders.*, 3, 5\))")));
  game.Yes();
  game.Yes();  // Buys the missing token, and nothing more.
  // The token is there now, but the attacks must be asked for again. Refusing leaves the token
  // unspent for the purchase that follows.
  game.Tap(kBuy);
  game.No();
  EXPECT_THAT(game.Requests(), IsEmpty());

  game.Tap(kBuy);
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre("BuyPvpCount()"));
  // A purchase adds five attacks: 3 + 5 = 8 here, and 8 + 5 = 13 after the second one.
  EXPECT_EQ(game.Text("RightTop/RightTop/Info/Time/Count"), "8");

  // The first purchase used up the token, so the second needs a new one.
  SetItem(ITEM_ID::PVP_TOKEN, 1);
  game.Show(UI_PVP);
  game.Tap("Panel/Attacks/Buy");
  game.Yes();
  EXPECT_EQ(game.Text("Panel/Attacks/Count"), "Attacks left 13");
  // Throws away the question of the purchase just made, so that the refusal stands alone in the
  // next check.
  game.Prompts();
  game.Tap("Panel/Attacks/Buy");
  EXPECT_THAT(game.Prompts(), ElementsAre("110005"));
}

TEST_F(RaidWindowsTest, ARefinerysButtonsDependOnItsOwnerAndHolder) {
  // Whoever holds a refinery decides whether it can be attacked, and its owner decides which
  // button does it. One that the player holds offers none. The space in " 2%" matters, since a
  // bare "2%" would also be found in "12%".
  const struct {
    PvpFactoryInfo record;
    const char* owner;
    const char* holder;
    const char* attack;
    const char* bonus;
  } cases[]{
      {{me, me}, "[00ff00]Me", "[00ff00]Me", "", " 2%"},
      {{me, ann}, "[00ff00]Me", "[ff0000]Ann", kAttack, " 2%"},
      {{ann, me}, "[ff0000]Ann", "[00ff00]Me", "", " 12%"},
      {{ann, bob}, "[ff0000]Ann", "[ff0000]Bob", "Panel/Button/Fighting", " 12%"},
  };
  // A stopped timer shows 00:00:00 and no icon, which sets the target apart from the own refinery.
  pvp.TargetTimer.Shutdown();
  for (const auto& [record, owner, holder, attack, bonus] : cases) {
    SCOPED_TRACE(Join(owner, holder));
    const std::int64_t ownerId = record.owner_view.player_id;
    const bool isOwn = ownerId == player.PlayerId;
    (isOwn ? pvp.MyPvpFactory : pvp.TargetPvpFactory) = record;
    // 630 seconds are 10 minutes and 30 seconds. The check stops at "00:10:" so that a few seconds
    // may pass.
    pvp.MyTimer.Start(630);
    game.Show(UI_NEWPVP);
    TapHead(isOwn ? "MyResource" : "TargetResource");
    EXPECT_THAT(game.Requests(), ElementsAre(Call("GetFactoryDetailReq", isOwn ? 1 : 2, ownerId)));

    EXPECT_EQ(game.Text("Panel/Grid/1Own/Value"), owner);
    EXPECT_EQ(game.Text("Panel/Grid/2Target/Value"), holder);
    EXPECT_THAT(game.Text("Panel/Func/Value"), HasSubstr(bonus));
    EXPECT_THAT(game.Text("Panel/Grid/3Time/Value"), HasSubstr(isOwn ? "00:10:" : "00:00:00"));
    EXPECT_EQ(game.IsShown("Panel/Grid/3Time/Icon"), isOwn);
    EXPECT_THAT(game.Rows("Panel/Build"), ElementsAre("YinChaoChang_LV15"));
    for (const std::string_view button : {kAttack, "Panel/Button/Fighting"}) {
      // Compares the text, so an empty attack matches neither path and both buttons must be
      // hidden.
      EXPECT_EQ(game.IsShown(button), button == attack) << button;
    }
    if (!*attack) continue;

    // Neither the attacks left nor the shield are tested.
    CounterOf(Counter::PvpAttacksLeft).count = 0;
    player.ShieldOverTimeCallBack.Start(600);
    game.Tap(attack);
    EXPECT_THAT(game.Requests(), ElementsAre(Call("AttackPvpFactoryReq", ownerId)));
    ExpectRaidLoaded();
  }
}

TEST_F(RaidWindowsTest, AnotherRefineryRefillsTheWindowAndItsHead) {
  pvp.TargetPvpFactory = {ann, ann};
  game.Show(UI_PVPRES);
  game.Tap("Panel/Button/Change");
  EXPECT_THAT(game.Requests(), ElementsAre("ChangePvpFactoryReq()"));
  EXPECT_EQ(game.Text("Panel/Grid/1Own/Value"), "[ff0000]Cid");
  EXPECT_EQ(game.Text(At("TargetResource", "Fighting/Name")), "[ff0000]Cid");

  // Leave rewrites the head on the map but not the open window, which goes on showing Cid.
  pvp.TargetPvpFactory = {bob, bob};
  Map().UpdatePvpResource(NewPvp::Detail::Leave, PvpFactoryKind::Target);
  EXPECT_EQ(game.Text("Panel/Grid/1Own/Value"), "[ff0000]Cid");
  EXPECT_EQ(game.Text(At("TargetResource", "Fighting/Name")), "[ff0000]Bob");
}

TEST_F(RaidWindowsTest, TheFireIsPutOutForThePriceOfItsTimeLeft) {
  SetItem(ITEM_ID::GOLD, 3);
  game.Cause("burn");
  // 190 seconds less the 40 waited leave 150, shown as 00:02:30. At that moment the price is 3
  // gold, all that the player has.
  pvp.FireTimer.Start(190);
  game.Wait(40);
  EXPECT_EQ(game.Text("Panel/Time/Label"), "00:02:30");
  game.Tap("Panel/OK");
  EXPECT_THAT(game.Prompts(), ElementsAre(HasSubstr("Gold x3")));
  // A refusal sends nothing and leaves the window open for the second tap.
  game.No();
  EXPECT_THAT(game.Requests(), IsEmpty());

  game.Tap("Panel/OK");
  game.Yes();
  EXPECT_THAT(game.Requests(), ElementsAre("OutfirePvpCity(1)"));
  EXPECT_FALSE(game.IsOpen(UI_OUTFIRE));
  EXPECT_TRUE(pvp.FireTimer.IsOver());
  EXPECT_EQ(player.Gold(), 0);
}

TEST_F(RaidWindowsTest, BothRecordsShowTheNextFeatAndAWholeWinRate) {
  // This row names no feat for the next rank, and there is no rank 8 before it, so its limit shows
  // as "-". The Marshal has no limit either, but shows the Major's 400.
  EditRow<RankRow>(9) = {9, "Legend", "legend", "Alone."};
  // The rate is cut to a whole number: 2 of 3 gives 66. In floating point 29 / 100 * 100 ends just
  // below 29 and would be cut to 28, so the first row guards the order of the arithmetic. No raids
  // at all count as 100%, which avoids a division by zero.
  const struct {
    int rank, fought, won;
    const char *name, *feat, *raids, *description;
  } cases[]{
      {1, 100, 29, "Cadet", "150/100", "Raids 100, won 29 (29%)", "Learns."},
      {2, 3, 2, "Major", "150/400", "Raids 3, won 2 (66%)", "Leads."},
      {3, 0, 0, "Marshal", "150/400", "Raids 0, won 0 (100%)", "Rules."},
      {9, 5, 0, "Legend", "150/-", "Raids 5, won 0 (0%)", "Alone."},
  };
  for (const auto& each : cases) {
    player.Rank = each.rank;
    player.FightingCount = each.fought;
    player.VictoryCount = each.won;
    game.Show(UI_PVP);
    EXPECT_EQ(game.Text("Panel/Own/Rank/Name"), each.name);
    EXPECT_EQ(game.Text("Panel/Own/Feat"), Join("Feat ", each.feat));
    EXPECT_EQ(game.Text("Panel/Record"), each.raids);
    game.Tap("Panel/Own/Head");
    EXPECT_EQ(game.Text("Panel/Panel/Label"),
              Join(each.name, ", feat ", each.feat, "\n", each.raids, "\n", each.description));
  }
}

TEST_F(RaidWindowsTest, TheRanksAreListedBelowTheirIntroduction) {
  game.Show(UI_NEWPVP);
  game.Tap("LeftBottom/LeftBottom/Info");
  const char* const grid = "Panel/Panel/Table/Grid";
  EXPECT_THAT(game.Column(grid, "Name"), ElementsAre("Cadet", "Major", "Marshal"));
  EXPECT_THAT(game.Column(grid, "Icon"), ElementsAre("cadet", "major", "marshal"));
  EXPECT_THAT(game.Column(grid, "Label"), ElementsAre("Learns.", "Leads.", "Rules."));
  const auto introduction = game.Find("Panel/Panel/Table/Label").GetComponent<Label>();
  // The grid hangs from the lower edge of the text: with its top at 140, a taller introduction
  // pushes the list down by as much.
  EXPECT_EQ(game.LookOf(grid).position.y, 140 - introduction.GetLabelSize().y);
}

TEST_F(RaidWindowsTest, AMatchedOpponentShowsForTwoSecondsBeforeTheBattle) {
  pvp.MatchCount = 4;
  game.Show(UI_PVP);
  EXPECT_EQ(game.Text("Panel/Match/Cost"), "200");
  game.Tap(kMatch);
  EXPECT_THAT(game.Requests(), ElementsAre("Pvp_StartMatching(1, 0)"));
  EXPECT_EQ(game.Text("Panel/Target/Name"), "Cid(Lv.12)");
  EXPECT_EQ(game.Text("Panel/Target/Rank/Name"), "Major");
  EXPECT_EQ(game.Text("Panel/Target/Feat"), "300/400");
  // 300 of the 400 that a Major needs.
  EXPECT_EQ(game.Fill("Panel/Target/FeatBar"), 0.75);

  // The looks fall at 0.4, 0.5, 1.9 and 2.0 seconds. The loading display comes up at 0.5, and the
  // level loads at 2.0 and no sooner.
  game.Wait(0.4);
  EXPECT_FALSE(IsLoading());
  game.Wait(0.1);
  EXPECT_TRUE(IsLoading());
  game.Wait(1.4);
  EXPECT_THAT(game.Scenes(), IsEmpty());
  game.Wait(0.1);
  ExpectRaidLoaded();
}

TEST_F(RaidWindowsTest, ATopRankShowsAFullBarAndClosingDoesNotStopTheBattle) {
  game.Show(UI_PVP);
  // With 400 feat the target is past the last limit. The bar is simply full, as there is no next
  // rank to divide by.
  Get<Pvp>().SetTarget({"Max", 30, 400});
  EXPECT_EQ(game.Text("Panel/Target/Feat"), "-");
  EXPECT_EQ(game.Fill("Panel/Target/FeatBar"), 1);
  game.Tap("Panel/Bg/Close");
  // The two seconds run on after the window has closed, and the raid still loads.
  game.Wait(2);
  ExpectRaidLoaded();
}

TEST_F(RaidWindowsTest, AMatchThatCannotBePaidLeavesTheScreenUsable) {
  // One short of the price of 200. The refusal must take no attack and leave no loading display
  // over the screen.
  SetItem(ITEM_ID::MONEY, 199);
  game.Show(UI_PVP);
  game.Tap(kMatch);
  EXPECT_THAT(game.Prompts(), ElementsAre("110000"));
  EXPECT_FALSE(IsLoading());
  EXPECT_EQ(CounterOf(Counter::PvpAttacksLeft).count, 3);
}

}  // namespace

}  // namespace drossmere::headless
