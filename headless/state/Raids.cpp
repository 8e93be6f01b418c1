#include "headless/state/Loader.h"
#include "host/stores/PlayerInfo.h"
#include "host/stores/PvpAttribute.h"

namespace drossmere {

namespace headless {

void LoadRaids(Loader&) {}

}  // namespace headless

using namespace headless;

PvpAttribute& PvpAttribute::Instance() { return Store<PvpAttribute>(); }

int PvpAttribute::GetExtraValue() const {
  const RankRow* const rank = PlayerInfo::Instance().RankData();
  return rank ? rank->mybuff.field2 : 0;
}

}  // namespace drossmere
