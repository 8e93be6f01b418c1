#pragma once

#include <string>
#include <vector>

#include "host/Fields.h"
#include "host/TimeCallBack.h"

namespace drossmere {

/// The player's legion.
struct DataLegion {
  static DataLegion& Instance();

  bool InLegion() const { return LegionId > 0; }
  /// The percent of the full price to pay for goods of the legion shop.
  double GetShopDiscount(int goodsId) const;

  int LegionId = 0;
  int Level = 0;
  std::string LegionName;
};
FIELDS(DataLegion, LegionId, Level, LegionName);

/// One fight of the legion war, told from the own legion's side.
struct WarReportInfo {
  bool win = false;  ///< The own fighter won.
  std::string self;  ///< The own fighter.
  std::string target;
  int value = 0;  ///< The points that the fight gave its winner.
};
FIELDS(WarReportInfo, win, self, target, value);

/// A fighter of one camp and the points won in the war.
struct WarRankInfo {
  std::string name;
  int value = 0;
};
FIELDS(WarRankInfo, name, value);

struct LegionWarAttribute {
  static LegionWarAttribute& Instance();

  /// The fighters of the own camp, or of the enemy's, best first.
  std::vector<WarRankInfo> SortRank(bool self) const;

  TimeCallBack JoinLegionWarCD;            ///< Until a new member may take part.
  std::vector<WarReportInfo> ReportDatas;  ///< The fights of the war, the first first.
};
FIELDS(LegionWarAttribute, ReportDatas);

}  // namespace drossmere
