/*
 * Lists the rows of the rank table on start and places the list beneath the introduction, whose
 * height depends on its text.
 */
#include "UI/Pvp/RankDescribe.h"

#include "Config/Rows.h"
#include "host/tables/Progress.h"

namespace drossmere {

namespace {

/// Where the introduction begins. The ranks follow below it.
constexpr double kListTop = 140;

void FillRank(Object row, const RankRow& rank) {
  row.FindChild<Sprite>("Icon").SetSpriteName(rank.Icon);
  row.FindChild<Label>("Label").SetLabelText(rank.miaoshu);
  row.FindChild<Label>("Name").SetLabelText(rank.Name);
}

}  // namespace

void RankDescribe::OnStart() {
  const auto grid = Find<Grid>("Panel/Panel/Table/Grid");
  FillGrid(grid, Find("Panel/CopyItem"), TableManager::TableRank().Datas(), FillRank);
  // An introduction 60 high puts the grid at 140 - 60 = 80, so a longer text pushes the ranks
  // further down.
  grid.SetLocalPositionY(kListTop - Find<Label>("Panel/Panel/Table/Label").GetLabelSize().y);
}

}  // namespace drossmere
