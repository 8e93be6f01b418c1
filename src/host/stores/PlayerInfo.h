#pragma once

#include <cstdint>
#include <string>

#include "host/Fields.h"
#include "host/HostStore.h"
#include "host/TimeCallBack.h"
#include "host/tables/Growth.h"
#include "host/tables/Progress.h"

namespace drossmere {

/// What anybody may see of a player.
struct PlayerProfile {
  /// Null when the table has no such row.
  const ExpRow* LevelData() const;
  const RankRow* RankData() const;

  std::int64_t PlayerId = 0;
  std::string Name;
  int Level = 1;
  int Exp = 0;  ///< Within the level.
  int Rank = 1;
  int Head = 0;
  std::string HeadUrl;
  int Country = 0;
  bool IsVip = false;
  int TotalFight = 0;  ///< Fighting power.
};

/// The player.
struct PlayerInfo : PlayerProfile, HostStore<PlayerInfo> {
  /// The row of the VIP level; null without one.
  const VipRow* VipData() const;
  int Money() const;
  int Gold() const;
  int Rare() const;
  /// Stamina.
  int Cp() const;

  int VipLevel = 0;
  int ExpandLandNumber = 0;  ///< How often the city's land has been expanded.
  int CurVipExp = 0;         ///< The VIP points gathered towards the next level.
  int MaxVipExp = 0;         ///< The VIP points that the next level needs.
  int Feat = 0;
  int FightingCount = 0;
  int VictoryCount = 0;
  TimeCallBack ShieldOverTimeCallBack;
};
FIELDS(PlayerInfo, VipLevel, Feat, FightingCount, VictoryCount, ShieldOverTimeCallBack,
       ExpandLandNumber, CurVipExp, MaxVipExp);

namespace DataStore {

/// False until the player's state has arrived from the server.
bool CanUsed();

}  // namespace DataStore

}  // namespace drossmere
