#pragma once

#include <memory>
#include <span>
#include <string>

#include "Enum/EQUIPPART.h"
#include "Enum/ITEMTYPE.h"
#include "Enum/MEDAL_CARDCOLOR.h"
#include "host/Fields.h"
#include "host/Values.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

struct ItemInfo;

struct ItemRow {
  int index = 0;
  std::string Name;
  std::string Description;
  std::string Image;
  std::string Image3D;  ///< The large picture.
  int Quality = 0;
  ITEMTYPE Type = ITEMTYPE::Item;
  EQUIPPART ItemPart = EQUIPPART::Weapon;
  int HeroLimite = kInvalidInt32;  ///< The only hero who may wear it.
  int Attr = kInvalidInt32;        ///< Unset when the item has no attributes.
  Int2 SalesPrice;
  Int2 Debris;                  ///< Of debris: the piece that it makes, and how many that takes.
  int DropOut = kInvalidInt32;  ///< Of a chest: the drop list that it holds.
  int exp = 0;  ///< Of a medal-type item: the experience that one unit feeds a medal.
  MEDAL_CARDCOLOR CardColor = MEDAL_CARDCOLOR::NONE;  ///< Of a medal-type item: its suit.
};
FIELDS(ItemRow, index, Name, Description, Image, Image3D, Quality, Type, ItemPart, HeroLimite, Attr,
       SalesPrice, Debris, DropOut, exp, CardColor);

namespace TableManager {

inline constexpr auto& TableItem = Table<ItemRow>;
/// An item's icon; empty when it has no row.
std::string GetItemImageString(int itemId);
/// Its large picture; empty when it has no row.
std::string GetItemImage3DString(int itemId);

}  // namespace TableManager

namespace Util {

/// The name, in the colour of the item's quality.
std::string GetItemNameWithQuality(const ItemRow& item);
/// The attributes of an owned piece, as far as it has been strengthened.
std::string getEquipAttr(int itemId);
/// The attributes of a kind of piece.
std::string getEquipAttrByTableId(int tableId);
/// The name of a slot.
std::string getEquipPart(EQUIPPART part);

// Equipment strengthen and split. The pieces are the player's.

/// Strengthen material for a piece's next strengthening.
int GetIntensifyCostByTableId(const ItemInfo& piece);
/// Coins for it.
int GetIntensifyCostMoneyByTableId(const ItemInfo& piece);
/// The experience that a piece needs for its next level.
int GetIntensifyMaxExp(const ItemInfo& piece);
/// The attributes of a kind of piece at a strengthen level.
std::string getEquipIntensifyAttr(int tableId, int level);
/// The attributes of an owned piece at a level.
std::string getEquipAttr(int itemId, int level);
/// The strengthen material that splitting these entries gives.
int GetSplitCount(std::span<const std::shared_ptr<ItemInfo>> entries);

}  // namespace Util

}  // namespace drossmere
