#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "host/Component.h"
#include "host/stores/LegionWarAttribute.h"

namespace drossmere {

/// The fights of the legion war, the latest at the top, and the three best fighters of each camp.
class LegionWarReport final : public Component {
 public:
  /// Puts one fight above those shown.
  void AddReport(const WarReportInfo& report);
  /// Shows every fight of the war again.
  void UpdateReport();
  /// Names the best fighters of both camps.
  void UpdateRank();

 private:
  static constexpr std::size_t kRanksShown = 3;

  void OnStart() override;
  void OnShow() override;
  /// The name that sorts the next row above the rows before it.
  std::string NextRowName();
  static void FillReport(Object row, const WarReportInfo& report);

  Grid m_Grid;
  Object m_Template;
  std::array<Label, kRanksShown> m_SelfRanks;
  std::array<Label, kRanksShown> m_TargetRanks;
  /// Counts the rows of an opening, so that each new one sorts above the last.
  int m_RowCount = 1;
};

}  // namespace drossmere
