#pragma once

#include <memory>
#include <span>
#include <vector>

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
  int Exp = 0;    ///< Within the level.
  bool IsMaxLevel = false;
  Color color;  ///< Of the glow at the top level.
};

using ItemRef = std::shared_ptr<ItemInfo>;

struct PlayerHeroInfo;

namespace DataItem {

/// The equipment bag: pieces that no hero wears, debris and medal items, in the bag's order.
std::vector<ItemRef> Equips();
/// The pieces that heroes wear.
std::vector<ItemRef> OwnerEquips();
/// How many entries the bag holds at most.
int EquipBagCount();
/// The player's stack of an item; null when there is none.
ItemRef GetItemByTableId(int tableId);
/// The stack or piece with that `ItemId`; null when there is none.
ItemRef GetItem(int itemId);
/// Whether the player holds enough of a debris to combine it.
bool IsAllDebris(int tableId);
/// Whether a piece is better than what the hero wears in its slot. False without a hero.
bool IsHigherQualityEquip(const ItemInfo& item, const PlayerHeroInfo* hero);
int GetEquipLevel(const ItemInfo& item);

/// How much the player holds of an item or a currency.
int GetItemCount(int tableId);
/// How many items of a type and a quality the player holds; an unset part counts every part.
int GetItemCount(ITEMTYPE type, int quality, int part);
/// The stacks that the item bag shows, in its order.
std::vector<ItemRef> TidyItems();
/// Whether the bag holds a better piece than a hero wears.
bool IsHaveHigherQualityEquip();

}  // namespace DataItem

}  // namespace drossmere
