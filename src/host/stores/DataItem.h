#pragma once

#include <memory>
#include <vector>

#include "host/Fields.h"
#include "host/Values.h"
#include "host/tables/Items.h"

namespace drossmere {

/// A stack of items, or a piece of equipment, that the player owns.
struct ItemInfo {
  /// Null when the table has no such row.
  const ItemRow* Data() const;

  int ItemId = 0;  ///< Names this stack in requests.
  int TableId = 0;
  int Number = 1;
  int Level = 0;  ///< How far a piece has been strengthened.
  bool IsMaxLevel = false;
  Color color;  ///< Of the glow at the top level.
};
FIELDS(ItemInfo, ItemId, TableId, Number, Level, IsMaxLevel, color);

using ItemRef = std::shared_ptr<ItemInfo>;

namespace DataItem {

/// How much the player holds of an item or a currency.
int GetItemCount(int tableId);
/// The stacks that the item bag shows, in its order.
std::vector<ItemRef> TidyItems();
/// Whether the bag holds a better piece than a hero wears.
bool IsHaveHigherQualityEquip();

}  // namespace DataItem

}  // namespace drossmere
