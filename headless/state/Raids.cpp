#include "headless/state/Raids.h"

#include "headless/state/Loader.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

namespace headless {

static void Describe(Fields& in, PvpOpponentInfo& opponent) {
  in.Listed(static_cast<PvpPlayerView&>(opponent));
  in.Listed(opponent);
}

static void Describe(Fields& in, PvpAttribute& pvp) {
  in.Listed(pvp);
  in.RequireUnique(pvp.Players, &PvpOpponentInfo::index);
}

void LoadRaids(Loader& load) {
  load.File<Rivals>("samples/Rivals.json");
  // Every player starts from the same map, and adds a refinery of their own.
  load.File<PvpAttribute>("samples/PvpMap.json");
  load.Player<PvpAttribute>("PvpAttribute");
}

}  // namespace headless

using namespace headless;

int PvpAttribute::GetExtraValue() const {
  const RankRow* const rank = PlayerInfo::Instance().RankData();
  return rank ? rank->mybuff.field2 : 0;
}

}  // namespace drossmere
