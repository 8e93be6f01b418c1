#pragma once

#include <string>
#include <vector>

#include "host/HostStore.h"
#include "host/stores/HeroDetailInfo.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

/// The city of another player, while it is being visited.
struct VisitAttribute : HostStore<VisitAttribute> {
  bool IsVisit = false;
  PlayerProfile VisitPlayerInfo;
  std::string VisitLegion;
  int VisitiLegionLv = 0;  ///< 0 without a legion.
  std::vector<HeroDetailInfo> HeroDatas;
};

}  // namespace drossmere
