#pragma once

#include <span>
#include <string>

#include "host/Fields.h"
#include "host/Values.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

/// Something that a player level unlocks.
struct LevelHintRow {
  /// A value that is not named here is a function too.
  enum class Kind { Building = 0, Corps = 1, Function = 2, Tech = 3, Plane = 4, Picture = 5 };

  int index = 0;
  Kind Type = Kind::Function;
  std::string Image;
  std::string Name;
  std::string Title;
  int Level = kInvalidInt32;     ///< Unset when the hint names no level.
  int NewLevel = kInvalidInt32;  ///< The level that it names.
};
FIELDS(LevelHintRow, index, Type, Image, Name, Title, Level, NewLevel);

/// A VIP level and its rights.
struct VipRow {
  int index = 0;
  int Level = 0;
  int RightsCount = 0;
  std::string Describe1;
  std::string Describe2;
  std::string Describe3;
  int Exp = kInvalidInt32;  ///< Unset at the top level.
  int DayExp = 0;           ///< The VIP points that each day brings.
};
FIELDS(VipRow, index, Level, RightsCount, Describe1, Describe2, Describe3, Exp, DayExp);

/// One piece of advice on growing stronger.
struct GrowGuideRow {
  std::string text;
  std::string atlas;
  std::string image;
};
FIELDS(GrowGuideRow, text, atlas, image);

namespace TableManager {

inline constexpr auto& TableLevelHint = Table<LevelHintRow>;
/// The ids of a player level's hints, in the order to show them.
std::span<const int> GetLevelHint(int level);
std::span<const GrowGuideRow> GetGrowGuideDatas();
inline constexpr auto& TableVip = Table<VipRow>;

}  // namespace TableManager

}  // namespace drossmere
