/*
 * Cuts a drop list at its first unset entry, then sorts it into currencies, plain items and
 * equipment.
 */
#include "Config/Drops.h"

#include <algorithm>

#include "host/Common.h"
#include "host/TABLE.h"
#include "host/tables/Items.h"

namespace drossmere {

SortedDrops SortDrops(std::span<const Int2> drops) {
  const auto isUnset = [](Int2 drop) { return TABLE::IsInvalid(drop); };
  drops = {drops.begin(), std::find_if(drops.begin(), drops.end(), isUnset)};

  SortedDrops sorted;
  for (const int currency : {ITEM_ID::GOLD, ITEM_ID::RARE}) {
    // The loop puts gold before diamonds whatever their order in the list, and takes only the
    // first drop of each.
    const auto first = std::ranges::find(drops, currency, &Int2::field1);
    if (first != drops.end()) sorted.currencies.push_back(*first);
  }
  for (const Int2 drop : drops) {
    const ItemRow* item = TableManager::TableItem().GetElement(drop.field1);
    // Currencies are skipped here so that they don't appear again among the plain items.
    if (!item || drop.field1 == ITEM_ID::GOLD || drop.field1 == ITEM_ID::RARE) continue;
    const bool isEquipment = TABLE::IsEquip(item->Type) || TABLE::IsEquipDebris(item->Type);
    (isEquipment ? sorted.equipment : sorted.plain).push_back(drop);
  }
  return sorted;
}

}  // namespace drossmere
