/*
 * Lists the war's fights and the best fighters of both camps from LegionWarAttribute. Each opening
 * blanks the rank labels, then fills reports and ranks; a single new fight can be added without
 * refilling the list. Both ways of adding reports draw names from one counter, which keeps their
 * order consistent.
 */
#include "UI/Legion/War/LegionWarReport.h"

#include <cstddef>

#include "Config/Rows.h"
#include "host/Text.h"
#include "host/Util.h"

namespace drossmere {

namespace {

/// Row names count down from here, so that the grid puts the newest first.
constexpr int kTopRowName = 1000000000;

// Stops at the shorter of the two lists. With two ranks the third label keeps its text, which is
// why OnShow blanks the labels first.
void FillRanks(std::span<const Label> labels, const std::vector<WarRankInfo>& ranks) {
  for (std::size_t n = 0; n < labels.size() && n < ranks.size(); ++n) {
    labels[n].SetLabelText(Join(ranks[n].name, " : ", ranks[n].value));
  }
}

}  // namespace

void LegionWarReport::OnStart() {
  m_Grid = Find<Grid>("Panel/Reports/Grid");
  m_Template = Find("Panel/Reports/Item");
  for (std::size_t n = 0; n < kRanksShown; ++n) {
    m_SelfRanks.at(n) = Find<Label>(Join("Panel/Ranks/Self/", n + 1));
    m_TargetRanks.at(n) = Find<Label>(Join("Panel/Ranks/Target/", n + 1));
  }
  m_RowCount = 1;
  BindClick("Panel/Bg/Close", &LegionWarReport::OnClickClose);
}

void LegionWarReport::OnShow() {
  for (const Label& label : m_SelfRanks) label.SetLabelText("");
  for (const Label& label : m_TargetRanks) label.SetLabelText("");
  UpdateReport();
  UpdateRank();
}

void LegionWarReport::UpdateReport() {
  FillGrid(
      m_Grid, m_Template, LegionWarAttribute::Instance().ReportDatas,
      [this](const WarReportInfo&) { return NextRowName(); }, &FillReport);
}

void LegionWarReport::AddReport(const WarReportInfo& report) {
  FillReport(AddRow(m_Grid, m_Template, NextRowName()), report);
  m_Grid.Reposition();
}

std::string LegionWarReport::NextRowName() {
  // The first name ends in 0999999999 and the second in 0999999998, so later rows sort first. The
  // padding to ten digits keeps the order by text equal to the order by number.
  return Join("Report_", ZeroPadded(kTopRowName - m_RowCount++, 10));
}

void LegionWarReport::FillReport(Object row, const WarReportInfo& report) {
  row.FindChild<Label>("Self").SetLabelText(report.self);
  row.FindChild<Label>("Target").SetLabelText(report.target);
  row.FindChild<Label>("Result").SetLabelText(Util::GetStringManager(
      report.win ? "LegionWarReport_AddReport_1" : "LegionWarReport_AddReport_2"));
  row.FindChild<Label>("Value").SetLabel(report.value);
}

void LegionWarReport::UpdateRank() {
  const LegionWarAttribute& war = LegionWarAttribute::Instance();
  FillRanks(m_SelfRanks, war.SortRank(true));
  FillRanks(m_TargetRanks, war.SortRank(false));
}

}  // namespace drossmere
