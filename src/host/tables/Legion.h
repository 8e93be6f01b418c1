#pragma once

#include <string>

#include "host/Fields.h"
#include "host/Values.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

/// A legion level.
struct LegionRow {
  int index = 0;                ///< The level.
  int Level = 0;                ///< The level again, as the level's texts name it.
  int UpgradeContribution = 0;  ///< The funds that the level needs to rise.
  int People = 0;               ///< Member places.
  std::string SpecialEffect;    ///< The wording of what the level brings.
};
FIELDS(LegionRow, index, Level, UpgradeContribution, People, SpecialEffect);

/// What a player of a level gives and gets for donating to the legion.
struct LegionPlayerExpRow {
  int index = 0;  ///< The player's level.
  int money = 0;  ///< The coins of the day's first coin donation.
  int exp = 0;    ///< The reward shown for a donation.
};
FIELDS(LegionPlayerExpRow, index, money, exp);

/// One right, and the posts from 1 to 4 that hold it: an unset cell means that the post lacks it.
struct LegionLimitsRow {
  int index = 0;
  std::string name;
  int post_1 = kInvalidInt32;
  int post_2 = kInvalidInt32;
  int post_3 = kInvalidInt32;
  int post_4 = kInvalidInt32;
};
FIELDS(LegionLimitsRow, index, name, post_1, post_2, post_3, post_4);

namespace TableManager {

inline constexpr auto& TableLegion = Table<LegionRow>;
inline constexpr auto& TableLegionPlayerExp = Table<LegionPlayerExpRow>;
inline constexpr auto& TableLegionLimits = Table<LegionLimitsRow>;

}  // namespace TableManager

}  // namespace drossmere
