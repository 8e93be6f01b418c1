#include "headless/state/Raids.h"

#include "headless/state/Loader.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

namespace headless {

static void Describe(Fields& in, PvpPlayerView& view) {
  in("player_id", view.player_id)("name", view.name)("level", view.level)("nation", view.nation);
  in("feat", view.feat)("head", view.head)("head_url", view.head_url);
}

static void Describe(Fields& in, PvpOpponentInfo& opponent) {
  Describe(in, static_cast<PvpPlayerView&>(opponent));
  in("index", opponent.index)("pos", opponent.pos)("isShield", opponent.isShield);
}

static void Describe(Fields& in, PvpFactoryInfo& refinery) {
  in("owner_view", refinery.owner_view)("winer_view", refinery.winer_view);
  in("stat_cd", refinery.stat_cd);
}

static void Describe(Fields& in, PvpAttribute& pvp) {
  in("Players", pvp.Players);
  in("MyPvpFactory", pvp.MyPvpFactory)("MyTimer", pvp.MyTimer);
  in("TargetPvpFactory", pvp.TargetPvpFactory)("TargetTimer", pvp.TargetTimer);
  in.RequireUnique(pvp.Players, &PvpOpponentInfo::index);
}

static void Describe(Fields& in, Rivals& rivals) {
  in("waiting", rivals.waiting)("legions", rivals.legions);
}

void LoadRaids(Loader& load) {
  load.File<Rivals>("samples/Rivals.json");
  // Every player starts from the same map, and adds a refinery of their own.
  load.File<PvpAttribute>("samples/PvpMap.json");
  load.Player<PvpAttribute>("PvpAttribute");
}

}  // namespace headless

using namespace headless;

PvpAttribute& PvpAttribute::Instance() { return Store<PvpAttribute>(); }

int PvpAttribute::GetExtraValue() const {
  const RankRow* const rank = PlayerInfo::Instance().RankData();
  return rank ? rank->mybuff.field2 : 0;
}

}  // namespace drossmere
