#pragma once

#include <string>

#include "host/Fields.h"
#include "host/Widgets.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

/// A player level.
struct ExpRow {
  int index = 0;
  int exp = kInvalidInt32;  ///< What the level takes; unset at the top.
  int cp_reward = 0;        ///< The stamina given on reaching it.
};
FIELDS(ExpRow, index, exp, cp_reward);

/// A military rank.
struct RankRow {
  int index = 0;
  std::string Name;
  std::string Icon;
  std::string miaoshu;      ///< The description.
  int Exp = kInvalidInt32;  ///< The feat that the next rank takes; unset at the top.
  Int2 mybuff{0, 0};        ///< The refinery bonus in `field2`, in hundredths of a percent.
};
FIELDS(RankRow, index, Name, Icon, miaoshu, Exp, mybuff);

namespace TableManager {

inline constexpr auto& TableExp = Table<ExpRow>;
inline constexpr auto& TableRank = Table<RankRow>;

}  // namespace TableManager

namespace Util {

/// The rank reached with a total of feat; null only when there are no ranks.
const RankRow* getRankData(int feat);
void SetRankIconByFeat(Sprite icon, int feat);
void SetRankIconByRank(Sprite icon, int rankId);

}  // namespace Util

}  // namespace drossmere
