/*
 * Fills one row of a sweep's results: outcome, round number, items won and soldiers lost.
 */
#include "UI/FIGHTING_MAINUI/ResultItem.h"

#include "Config/DataLayout.h"
#include "UI/FIGHTING_MAINUI/Losses.h"
#include "host/tables/Items.h"

namespace drossmere {

void ResultItem::SetInfo(int number, const SweepResultInfo::Round& round) {
  using Item = SweepResultInfo::Item;
  Find<Checkbox>("Result").SetChecked(round.win);
  // Both labels get the number, so it is right whichever outcome the checkbox stands for.
  Find<Label>("Result/Win").SetLabel(number);
  Find<Label>("Result/Fail").SetLabel(number);
  DataLayout::SetByArrayData(Find<Grid>("Items"), Find("Item"), round.item,
                             TableManager::TableItem(), &Item::itemId, &Item::count);
  ShowLosses(Find<Grid>("Soliders"), Find("Solider"), round.corps);
}

}  // namespace drossmere
