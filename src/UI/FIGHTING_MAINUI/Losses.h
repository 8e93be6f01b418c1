#pragma once

#include "Config/Rows.h"
#include "host/FightingManager.h"

namespace drossmere {

/// Refills a grid with a cell for each pair of a corps id and the soldiers that it lost.
template <class Losses>
void ShowLosses(Grid grid, Object cellTemplate, const Losses& losses) {
  FillGrid(grid, cellTemplate, losses, [](Object cell, const auto& loss) {
    const auto& [corpsId, count] = loss;
    if (const CorpsRow* corps = FightingManager::Instance().GetCorpsData(corpsId)) {
      cell.FindChild<Sprite>("Icon").SetSpriteName(corps->Image);
    }
    cell.FindChild<Label>("Number").SetLabelText(count);
  });
}

}  // namespace drossmere
