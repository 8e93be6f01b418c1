/*
 * Drives the raid map without a screen. A test edits the shared PvpAttribute, lets the map take it
 * in through a map call, a host event or a tap, and then reads back widgets, running tweens,
 * requests and prompts. Zooms and loops advance with game.Wait, so the waits inside one test add
 * up to its timeline. Reading requests or prompts also empties them, so each check sees what came
 * since the last one.
 */
#include <set>

#include "host/GameTouch.h"
#include "tests/Pvp/RaidTest.h"

namespace drossmere::headless {

namespace {

constexpr const char* kName = "Fighting/Name";
constexpr const char* kPicture = "Head/Head/Head/Sprite";
constexpr const char* kAnn = "PvpItem7";
// Only x and y shrink to nothing; z stays 1 in both scales, so a comparison with a whole Vector3
// needs it.
constexpr Vector3 kVanished{0, 0, 1};
constexpr Vector3 kFullSize{1, 1, 1};

class NewPvpTest : public RaidTest {
 protected:
  /// Which of a head's switchable widgets show, by their last name.
  std::string Shown(std::string_view head) const {
    // The names come out in the order of the list below, whatever order the widgets were switched
    // in, so the expected strings must follow it.
    std::string shown;
    for (const std::string_view path :
         {"Home", "Head", "Head/Head/LanKuang", "Head/Head/HongKuang", "Fighting",
          "Fighting/Shield", "Resource/MyResource", "Resource/TargetResource", "Resource/Had",
          "Resource/Require"}) {
      if (game.IsShown(At(head, path))) {
        // For "Head/Head/LanKuang" this keeps "LanKuang". "Home" has no slash, so rfind gives
        // npos, npos + 1 wraps to 0 and the whole path stays.
        shown += Join(shown.empty() ? "" : " ", path.substr(path.rfind('/') + 1));
      }
    }
    return shown;
  }

  std::string Clip(std::string_view head) {
    // Without a running animation the tween is null and the clip reads as "".
    const RunningTween* const tween = game.TweenOf(At(head, "Head"), TweenKind::Animation);
    return tween ? tween->clip : "";
  }

  /// The clips that a head plays in longer than either loop takes to come round.
  std::set<std::string> Loops(std::string_view head) {
    std::set<std::string> clips;
    // The first second lets a zoom end before the looks begin. With 22 looks half a second apart,
    // a call moves the clock on by 12 seconds, which matters to a test that has other work
    // pending.
    game.Wait(1);
    for (int look = 0; look < 22; ++look) {
      game.Wait(0.5);
      clips.insert(Clip(head));
    }
    // A look may fall where no clip runs; that is no loop.
    clips.erase("");
    return clips;
  }

  void Change(PvpChange change, const PvpOpponentInfo& about) {
    // Type and player must both be set before the check, which resets the type to None and drops a
    // change that has no player.
    pvp.ChangeType = change;
    pvp.ChangePlayer = about;
    Map().CheckPlayers();
  }

  /// Takes Ann off the map.
  PvpOpponentInfo Leave() {
    // A copy, as erasing the entry would leave a reference dangling. Players must not be empty;
    // the fixture puts Ann first.
    PvpOpponentInfo left = pvp.Players.front();
    pvp.Players.erase(pvp.Players.begin());
    Change(PvpChange::Left, left);
    return left;
  }

  static Strings CameraMoves() { return Host().journal.Take(Journal::Kind::Remark); }
};

TEST_F(NewPvpTest, PutsEachHeadOnItsPlaceAndSkipsUnknownSlots) {
  // Slots 0 and 18 lie just outside the range, while Ann in slot 1 and Bob in slot 17 stand at its
  // two ends. The number before the slot is the index that names the head, as in PvpItem7.
  pvp.Players.push_back({cid, 9, 0});
  pvp.Players.push_back({cid, 10, 18});
  game.Show(UI_NEWPVP);
  EXPECT_THAT(game.Errors(), ElementsAre(HasSubstr("slot 0"), HasSubstr("slot 18")));
  EXPECT_THAT(game.Rows("Scene/PvpItems"),
              ElementsAre("MyHome", "MyResource", "TargetResource", kAnn, "PvpItem8"));
  EXPECT_EQ(game.LookOf(At("MyHome")).position, Vector3(16, 179));
  EXPECT_EQ(game.LookOf(At("TargetResource")).position, Vector3(-916, -450));
  EXPECT_EQ(game.LookOf(At(kAnn)).position, Vector3(501, -486));
  EXPECT_EQ(game.LookOf(At("PvpItem8")).position, Vector3(-220, -606));

  EXPECT_EQ(game.Text("LeftTop/LeftTop/Rank/Name"), "Major");
  EXPECT_EQ(game.Picture("LeftTop/LeftTop/Rank/Icon"), "major");
  EXPECT_EQ(game.Text("RightTop/RightTop/Info/Time/Count"), "3");
  EXPECT_EQ(Shown("MyHome"), "Home Head LanKuang");
  EXPECT_EQ(game.Picture(At("MyHome", kPicture)), "me.png");
  EXPECT_THAT(Loops("MyHome"), ElementsAre("Chuanqi"));
  EXPECT_EQ(Shown(kAnn), "Head HongKuang Fighting Shield");
  EXPECT_EQ(Shown("PvpItem8"), "Head HongKuang Fighting");
  EXPECT_EQ(game.Text(At(kAnn, kName)), "[ff0000]Ann");
  EXPECT_EQ(game.Picture(At(kAnn, "Fighting/Flag")), "flag_51");
  EXPECT_THAT(Loops(kAnn), ElementsAre("Idle"));

  // The same index in another slot moves the head that is there and adds none. Bob has gone from
  // the list, but his row still counts among the five.
  pvp.Players = {{ann, 7, 2}};
  Map().CheckPlayers();
  EXPECT_EQ(game.LookOf(At(kAnn)).position, Vector3(876, -175));
  EXPECT_EQ(game.Rows("Scene/PvpItems").size(), 5U);
}

TEST_F(NewPvpTest, RefineryHeadsFollowTheirRecordsOnALiveMap) {
  using enum PvpFactoryKind;
  // The rows run in order on one open map, so each starts from what the row before left. That is
  // why a row without a record still expects the last picture: the head is hidden, not cleared.
  const struct {
    PvpFactoryKind kind;
    std::optional<PvpFactoryInfo> record;
    const char* shown;
    const char* picture;
    std::set<std::string> loops;
  } cases[]{
      {Own, {{me, me, 9}}, "Head LanKuang MyResource Had", "Me.png", {"Chuanqi"}},
      {Own, {{me, bob, 9}}, "Head HongKuang Fighting MyResource", "Bob.png", {"Idle"}},
      {Own, {}, "MyResource Require", "Bob.png", {}},
      {Target, {{ann, me}}, "Head LanKuang TargetResource Had", "Ann.png", {"Chuanqi"}},
      {Target, {{ann, bob}}, "Head HongKuang Fighting TargetResource", "Ann.png", {"Idle"}},
      {Target,
       {{ann, bob, 9}},
       "Head HongKuang Fighting Shield TargetResource",
       "Ann.png",
       {"Idle"}},
      {Target, {}, "TargetResource Require", "Ann.png", {}},
  };
  game.Show(UI_NEWPVP);
  for (const auto& each : cases) {
    SCOPED_TRACE(each.shown);
    const char* const head = each.kind == Own ? "MyResource" : "TargetResource";
    (each.kind == Own ? pvp.MyPvpFactory : pvp.TargetPvpFactory) = each.record;
    // Without a record not even an answer that should open the window does.
    Map().UpdatePvpResource(each.record ? NewPvp::Detail::Leave : NewPvp::Detail::Open, each.kind);
    EXPECT_FALSE(game.IsOpen(UI_PVPRES));
    EXPECT_EQ(Shown(head), each.shown);
    // The own refinery pictures its holder, the target its owner. With Ann as owner and Bob as
    // holder, the target shows Ann.png above Bob's name.
    EXPECT_EQ(game.Picture(At(head, kPicture)), each.picture);
    EXPECT_EQ(Loops(head), each.loops);
    if (game.IsShown(At(head, kName))) {
      EXPECT_EQ(game.Text(At(head, kName)), "[ff0000]Bob");
    }
  }
}

TEST_F(NewPvpTest, ATapNeedsAStillMapAndTheAttackLevel) {
  game.Show(UI_NEWPVP);
  HoldAnswers();
  // One level short, so a tap that got past the Moved test would raise a prompt. None comes, which
  // shows that the movement is tested first.
  player.Level = Common::PVP_OPEN_ATTACK_LEVEL - 1;
  GameTouch::Instance().Moved = true;
  TapHead(kAnn);
  EXPECT_THAT(game.Prompts(), IsEmpty());

  GameTouch::Instance().Moved = false;
  for (const char* head : {"MyHome", "MyResource", kAnn}) {
    TapHead(head);
    EXPECT_THAT(game.Prompts(), ElementsAre(Call("100025", Common::PVP_OPEN_ATTACK_LEVEL)));
  }
  EXPECT_FALSE(game.IsOpen(UI_PVP_PLAYER_INFO));

  // Now exactly the required level, which is enough. The refineries have no record and ask for
  // nothing, and the own window opens without a request, so Ann's is the only one.
  ++player.Level;
  for (const char* head : {"MyResource", "TargetResource", kAnn, "MyHome"}) TapHead(head);
  EXPECT_THAT(game.Requests(), ElementsAre("GetPvpPlayerDetailReq(7)"));
  EXPECT_TRUE(game.IsOpen(UI_PVP_PLAYER_INFO));
}

TEST_F(NewPvpTest, TheCardShowsTheOpponentAskedForLastWhateverAnswerComesLast) {
  game.Show(UI_NEWPVP);
  HoldAnswers();
  TapHead(kAnn);
  TapHead("PvpItem8");
  // Bob's answer arrives first and Ann's, still at position 0, after it. The older answer must not
  // replace Bob's card.
  game.ReleaseAnswer(1);
  game.ReleaseAnswer(0);
  EXPECT_THAT(game.Requests(), ElementsAre("GetPvpPlayerDetailReq(7)", "GetPvpPlayerDetailReq(8)"));
  EXPECT_TRUE(game.IsOpen(UI_NEWPVP_PLAYER_INFO));
  EXPECT_THAT(game.Text("Panel/Grid/1Name/Name"), HasSubstr("Bob"));
}

TEST_F(NewPvpTest, TheRefineryWindowShowsTheOneAskedForLastWhateverAnswerComesLast) {
  pvp.MyPvpFactory = {me, me};
  pvp.TargetPvpFactory = {ann, bob};
  game.Show(UI_NEWPVP);
  HoldAnswers();
  TapHead("MyResource");
  TapHead("TargetResource");
  game.ReleaseAnswer(1);
  game.ReleaseAnswer(0);
  EXPECT_THAT(game.Requests(), ElementsAre(Call("GetFactoryDetailReq", 1, me.player_id),
                                           Call("GetFactoryDetailReq", 2, ann.player_id)));
  EXPECT_TRUE(game.IsOpen(UI_PVPRES));
  EXPECT_EQ(game.Text("Panel/Grid/1Own/Value"), "[ff0000]Ann");
}

TEST_F(NewPvpTest, AnOpponentZoomsOutOnLeavingAndAnotherInOnJoining) {
  // The index names the head and is also the number in the host events below.
  pvp.Players.front().index = 1;
  const char* const head = "PvpItem1";
  game.Show(UI_NEWPVP);
  game.Cause("opponent leaves 1");
  EXPECT_THAT(CameraMoves(), ElementsAre(HasSubstr("501, -486")));
  // The change is used up at once, before the zoom has even begun; the animation runs on without
  // it.
  EXPECT_EQ(pvp.ChangeType, PvpChange::None);
  EXPECT_FALSE(pvp.ChangePlayer);
  game.Wait(0.6);
  EXPECT_EQ(Clip(head), "ZoomOut");
  EXPECT_TRUE(game.IsShown(At(head)));
  // 0.9 seconds after the event the head is hidden. It is kept, and the opponent who joins next
  // takes it over.
  game.Wait(0.3);
  EXPECT_FALSE(game.IsShown(At(head)));
  EXPECT_TRUE(game.IsShown(At("PvpItem8")));

  game.Cause("opponent joins 1");
  EXPECT_EQ(game.LookOf(At(head)).scale, kVanished);
  game.Wait(0.6);
  EXPECT_EQ(game.LookOf(At(head)).scale, kFullSize);
  EXPECT_EQ(Clip(head), "ZoomIn");
  EXPECT_THAT(Loops(head), ElementsAre("Idle"));
  EXPECT_TRUE(game.IsShown(At(head)));
  EXPECT_EQ(game.Text(At(head, kName)), "[ff0000]Cid");
}

TEST_F(NewPvpTest, AChangedOpponentShowsInTheWindowAtOnceAndOnTheMapAfterTheZoom) {
  // Exactly the price of a change, so the balance must end at 0.
  SetItem(ITEM_ID::MONEY, 200);
  game.Show(UI_NEWPVP_PLAYER_INFO);
  game.Tap("Panel/Change");
  EXPECT_THAT(game.Requests(), ElementsAre("ChangePvpMatchPlayerReq(7)"));
  EXPECT_EQ(player.Money(), 0);
  EXPECT_EQ(game.Text("Panel/Grid/1Name/Name"), "Cid, level 12");
  EXPECT_FALSE(pvp.ChangePlayer);

  // The map lags behind the window. At 0.6 seconds the head still shows Ann and her shield, at 1.0
  // it has shrunk to nothing, and at 1.4 it is back at full size as Cid, without the shield.
  game.Wait(0.6);
  EXPECT_EQ(Clip(kAnn), "ZoomOut");
  EXPECT_EQ(game.Text(At(kAnn, kName)), "[ff0000]Ann");
  EXPECT_TRUE(game.IsShown(At(kAnn, "Fighting/Shield")));
  game.Wait(0.4);
  EXPECT_EQ(game.LookOf(At(kAnn)).scale, kVanished);
  game.Wait(0.4);
  EXPECT_EQ(game.LookOf(At(kAnn)).scale, kFullSize);
  EXPECT_EQ(Clip(kAnn), "ZoomIn");
  EXPECT_EQ(game.Picture(At(kAnn, kPicture)), "Cid.png");
  EXPECT_FALSE(game.IsShown(At(kAnn, "Fighting/Shield")));
}

TEST_F(NewPvpTest, PlacingARecordCancelsItsPendingLeave) {
  game.Show(UI_NEWPVP);
  // Before the zoom, and during it.
  for (const double seconds : {0.2, 0.6}) {
    const PvpOpponentInfo left = Leave();
    game.Wait(seconds);
    // Back to the front, because the next round's Leave takes the first entry again.
    pvp.Players.insert(pvp.Players.begin(), left);
    Map().CheckPlayers();
    // Longer than the 0.9 seconds in which a leaving head is hidden, so a leave that was still
    // pending would show.
    game.Wait(1);
    EXPECT_TRUE(game.IsShown(At(kAnn))) << seconds;
  }
}

TEST_F(NewPvpTest, ALeaveTakesOverFromAReplacementThatIsStillPlaying) {
  game.Show(UI_NEWPVP);
  Change(PvpChange::Replaced, {cid, 7, 1});
  // Between the two zooms: the old head is still shrinking and the new one has yet to grow. If
  // that second half were not cancelled, it would bring the head back after the leave.
  game.Wait(0.7);
  Leave();
  game.Wait(2);
  EXPECT_FALSE(game.IsShown(At(kAnn)));
}

TEST_F(NewPvpTest, AChangeWithoutItsPlayerIsNoChange) {
  game.Show(UI_NEWPVP);
  for (const PvpChange change : {PvpChange::Added, PvpChange::Left, PvpChange::Replaced}) {
    // Set by hand rather than through Change, which would supply a player.
    pvp.ChangeType = change;
    Map().CheckPlayers();
    EXPECT_EQ(pvp.ChangeType, PvpChange::None);
  }
  EXPECT_THAT(CameraMoves(), IsEmpty());
  EXPECT_THAT(Loops(kAnn), ElementsAre("Idle"));
}

TEST_F(NewPvpTest, OneCloudDriftsAtATimeAndNothingOfAnEarlierMapRunsOn) {
  game.Show(UI_NEWPVP);
  // The baseline of an open map at rest. The leave that follows is still pending when the map
  // closes, and must not reach the head on the next one.
  const std::size_t timers = Host().clock.CountLayerWork();
  const PvpOpponentInfo left = Leave();
  game.Tap("RightBottom/RightBottom/Back");
  EXPECT_THAT(game.Scenes(), ElementsAre("ReturnCity()"));
  pvp.Players.push_back(left);
  game.Show(UI_NEWPVP);

  for (int look = 0; look < 10; ++look) {
    game.Wait(41);
    int drifting = 0;
    for (const std::string& name : game.Rows("Scene")) {
      const RunningTween* const drift = game.TweenOf("Scene/" + name, TweenKind::Position);
      // The heads' parent and the waiting cloud have no position tween.
      if (!drift) continue;
      ++drifting;
      EXPECT_EQ(drift->to[0] - drift->from[0], 3000);
      EXPECT_EQ(drift->to[1] - drift->from[1], -3000);
    }
    EXPECT_EQ(drifting, 1);
  }
  EXPECT_THAT(game.Rows("Scene"), testing::UnorderedElementsAre("PvpItems", "Yun1", "Yun2"));
  EXPECT_TRUE(game.IsShown(At(kAnn)));
  // Equal to the count of the first opening, so closing has left no timer behind.
  EXPECT_EQ(Host().clock.CountLayerWork(), timers);
}

TEST_F(NewPvpTest, HostCallsOnAClosedMapDoNothing) {
  // With a record present, Refill would have something to show if the map were open.
  pvp.TargetPvpFactory = {ann, ann};
  const std::size_t objects = Host().tree.Count();
  Map().UpdatePvpResource(NewPvp::Detail::Refill, PvpFactoryKind::Target);
  Map().UpdateSurplus();
  Leave();
  game.Wait(1);
  EXPECT_EQ(Host().tree.Count(), objects);
  EXPECT_THAT(CameraMoves(), IsEmpty());
}

}  // namespace

}  // namespace drossmere::headless
