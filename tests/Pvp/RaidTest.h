#pragma once

#include "UI/Pvp/NewPvp.h"
#include "headless/state/Raids.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

/// A player of level 20 with three attacks, on a map with two opponents and no refinery. There are
/// three ranks, and one rival waits.
class RaidTest : public GameTest {
 protected:
  RaidTest() {
    Table<RankRow>().Clear();
    Table<RankRow>().Put({1, "Cadet", "cadet", "Learns.", 100, {1, 250}});
    Table<RankRow>().Put({2, "Major", "major", "Leads.", 400, {1, 1299}});
    Table<RankRow>().Put({3, "Marshal", "marshal", "Rules.", kInvalidInt32, {1, 2000}});
    player.Level = 20;
    player.Rank = 2;
    player.Feat = 150;
    player.HeadUrl = "me.png";
    me = Person(player.PlayerId, "Me");
    CounterOf(Counter::PvpAttacksLeft) = {.count = 3, .max = 5};
    CounterOf(Counter::PvpPurchasesLeft) = {.count = 4, .max = 5};

    pvp.Players = {{ann, 7, 1, true}, {bob, 8, 17}};
    pvp.MyPvpFactory.reset();
    pvp.TargetPvpFactory.reset();
    Store<Rivals>() = {.waiting = {cid}, .legions = {{"Ann", "Owls"}}};
  }

  /// The picture is "NAME.png" and the flag's number is the id.
  static PvpPlayerView Person(std::int64_t id, const std::string& name, int feat = 0) {
    return {id, name, 12, static_cast<int>(id), feat, 1, name + ".png"};
  }

  /// The path of a head, or of one of its widgets.
  static std::string At(std::string_view head, std::string_view widget = {}) {
    return Join("UI_NEWPVP:Scene/PvpItems/", head, widget.empty() ? "" : "/", widget);
  }

  void TapHead(std::string_view head) { game.Tap(At(head, "Collider")); }
  static NewPvp& Map() { return Get<NewPvp>(); }

  PvpAttribute& pvp = PvpAttribute::Instance();
  PvpPlayerView me;
  const PvpPlayerView ann = Person(51, "Ann", 120);
  const PvpPlayerView bob = Person(52, "Bob");
  const PvpPlayerView cid = Person(53, "Cid", 300);
};

}  // namespace drossmere::headless
