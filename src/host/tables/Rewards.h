#pragma once

#include <vector>

#include "host/Fields.h"
#include "host/Values.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

/// A day of the five-day login cycle.
struct LoginRewardRow {
  int index = 0;
  int Id = 0;  ///< The day, from 1 to 5.
  int gold = 0;
  int itemId = 0;  ///< The day's chest.
  int viplevel = 0;
};
FIELDS(LoginRewardRow, index, Id, gold, itemId, viplevel);

/// What reaching a player level pays.
struct LevelRewardRow {
  int index = 0;
  int lev = 0;
  /// The numbered reward columns, in order; they end at the first unset one.
  std::vector<Int2> Rewards;
};
FIELDS(LevelRewardRow, index, lev, Rewards);

/// What inviting players pays. Ids from 101 count invited players, from 201 invited players at
/// level 20, and 300 is the gold from their purchases.
struct RecommendRewardRow {
  int index = 0;
  int condition = 0;  ///< How many players it needs.
  std::vector<Int2> rewardItem;
};
FIELDS(RecommendRewardRow, index, condition, rewardItem);

/// A slot of the lucky wheel.
struct TimeRewardRow {
  int index = 0;    ///< The slot, from 1 to 12.
  int TableId = 0;  ///< The item won there.
};
FIELDS(TimeRewardRow, index, TableId);

namespace TableManager {

inline constexpr auto& TableLoginReward = Table<LoginRewardRow>;
inline constexpr auto& TableLevelReward = Table<LevelRewardRow>;
inline constexpr auto& TableRecommendReward = Table<RecommendRewardRow>;
inline constexpr auto& TableTimeReward = Table<TimeRewardRow>;

}  // namespace TableManager

}  // namespace drossmere
