#pragma once

#include <string>

#include "host/Fields.h"

namespace drossmere {

/// The player's legion.
struct DataLegion {
  static DataLegion& Instance();

  bool InLegion() const { return LegionId > 0; }
  /// The percent of the full price to pay for goods of the legion shop.
  double GetShopDiscount(int goodsId) const;
  /// Whether the player may upgrade the legion's war buildings.
  bool IsOfficer() const;
  /// The coins that the player may ask the legion for.
  int GetMaxMoneyAssist() const;
  /// The requests for troops that the player may make.
  int GetMaxCorpsAssist() const;

  int LegionId = 0;
  int Level = 0;
  std::string LegionName;
  int MoneyAssistNum = 0;  ///< Requests for coins made.
  int CorpsAssistNum = 0;  ///< Requests for troops made.
};
FIELDS(DataLegion, LegionId, Level, LegionName, MoneyAssistNum, CorpsAssistNum);

}  // namespace drossmere
