/*
 * Fills one row from a level's table data and marks it as reached when the legion's own level is
 * at least as high: at legion level 3, a row of level 3 is marked and one of level 4 is not.
 */
#include "UI/Legion/Welfare/LegionWelfareItem.h"

#include "host/stores/DataLegion.h"

namespace drossmere {

namespace {

constexpr Color kReachedBackground = Color::Rgb(186, 255, 184);

}  // namespace

void LegionWelfareItem::Init(const LegionLevelRow& row) {
  const bool isReached = row.Level <= DataLegion::Instance().Level;
  Find<Label>("Level").SetLabel(row.Level);
  Find<Label>("People").SetLabel(row.People);
  Find<Label>("Effect").SetLabelText(row.SpecialEffect);
  Find("Icon").SetActive(isReached);
  Find("Bg").SetColor(isReached ? kReachedBackground : kWhite);
}

}  // namespace drossmere
