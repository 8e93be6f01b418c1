#pragma once

#include <map>

#include "host/Fields.h"
#include "host/stores/DataItem.h"
#include "host/tables/LegionShops.h"

namespace drossmere::headless {

/// What a kind of piece gives before it is strengthened. An item's `Attr` is the key.
struct EquipAttrRow {
  int index = 0;
  int Attack = 0;
  int Armor = 0;
  int Hp = 0;
};
FIELDS(EquipAttrRow, index, Attack, Armor, Hp);

struct Equipment {
  std::map<int, int> wearers;    ///< The hero's table id, by the `ItemId` of each worn piece.
  std::map<int, int> ringSlots;  ///< Of a worn ring, by its `ItemId`: 0, 1 or 2. 0 if not given.
  int bagCount = 60;             ///< The most entries that the equipment bag holds.
};
FIELDS(Equipment, wearers, ringSlots, bagCount);

/// The owned stack or piece with that `ItemId`; null when there is none.
ItemRef FindItem(int itemId);
/// Gives one of an item. A piece of equipment never joins a stack, since it has a level of its own.
void GrantItem(int tableId);
/// Takes that many off a stack, if it holds them.
bool TakeFrom(const ItemRef& item, int amount);

}  // namespace drossmere::headless
