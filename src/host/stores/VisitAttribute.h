#pragma once

#include <string>
#include <vector>

#include "host/stores/PlayerInfo.h"

namespace drossmere {

/// A hero of another player.
struct VisitHeroInfo {
  int heroTableId = 0;
  int star = 0;
};

/// The city of another player, while it is being visited.
struct VisitAttribute {
  static VisitAttribute& Instance();

  bool IsVisit = false;
  PlayerProfile VisitPlayerInfo;
  std::string VisitLegion;
  int VisitiLegionLv = 0;  ///< 0 without a legion.
  std::vector<VisitHeroInfo> HeroDatas;
};

}  // namespace drossmere
