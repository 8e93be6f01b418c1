#include <algorithm>
#include <string>

#include "host/stores/DataLegion.h"
#include "host/stores/LegionWarAttribute.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

/// A fight's points go to its winner: to the own fighter of a won fight, to the opponent of a lost
/// one.
std::vector<WarRankInfo> LegionWarAttribute::SortRank(bool self) const {
  std::vector<WarRankInfo> ranks;
  for (const WarReportInfo& report : ReportDatas) {
    if (report.win != self) continue;
    const std::string& name = self ? report.self : report.target;
    const auto known = std::find_if(ranks.begin(), ranks.end(),
                                    [&](const WarRankInfo& rank) { return rank.name == name; });
    if (known == ranks.end()) {
      ranks.push_back({name, report.value});
    } else {
      known->value += report.value;
    }
  }
  std::stable_sort(ranks.begin(), ranks.end(),
                   [](const WarRankInfo& a, const WarRankInfo& b) { return a.value > b.value; });
  return ranks;
}

/// Leaders and officers upgrade the war buildings.
bool DataLegion::IsOfficer() const {
  return InLegion() && ManagesLegion(GetPlayerPost(PlayerInfo::Instance().PlayerId));
}

}  // namespace drossmere
