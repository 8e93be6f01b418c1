/*
 * Keeps the player's pieces of equipment and answers what they give, cost and yield. The inventory
 * holds the pieces themselves, while the equipment store records by `ItemId` who wears them, so a
 * piece that leaves the one must leave the other. Attribute texts for owned pieces and for bare
 * table ids end in one shared function. Costs of strengthening come from the row of the piece's
 * present level.
 */
#include "headless/state/Equipment.h"

#include <algorithm>
#include <utility>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "headless/state/Items.h"
#include "headless/state/Loader.h"
#include "host/ResourceManager.h"
#include "host/TABLE.h"
#include "host/stores/DataHero.h"
#include "host/tables/Heroes.h"

namespace drossmere {

namespace headless {

void LoadEquipment(Loader& load) {
  load.Table<EquipAttrRow>("TableEquipAttr");
  load.Table<LegionWShopRow>("TableLegionWShop");
  load.Player<Equipment>("Equipment");
}

ItemRef FindItem(int itemId) {
  for (const ItemRef& item : Store<Inventory>().items) {
    if (item->ItemId == itemId) return item;
  }
  return nullptr;
}

void GrantItem(int tableId) {
  const ItemRow* const row = TableManager::TableItem().GetElement(tableId);
  // Debris and unknown ids also go to the ordinary stacks; only true equipment gets an entry of
  // its own.
  if (!row || !TABLE::IsEquip(row->Type)) return AddItem(tableId, 1);

  std::vector<ItemRef>& items = Store<Inventory>().items;
  const auto piece = std::make_shared<ItemInfo>();
  // The new id is one above the highest held: with 3 and 7 in the inventory it is 8. The id of a
  // removed last piece can therefore be given out again.
  for (const ItemRef& item : items) piece->ItemId = std::max(piece->ItemId, item->ItemId);
  ++piece->ItemId;
  piece->TableId = tableId;
  items.push_back(piece);
  Host().bindings.ItemChanged(tableId);
}

// Refuses an amount of zero or less, or more than the stack holds, and then changes nothing.
// `item` must not be null.
bool TakeFrom(const ItemRef& item, int amount) {
  if (amount <= 0 || item->Number < amount) return false;
  item->Number -= amount;
  if (item->Number == 0) {
    // Ids are reused, so a record left here would make a later piece with this id count as worn.
    Store<Equipment>().wearers.erase(item->ItemId);
    Store<Equipment>().ringSlots.erase(item->ItemId);
    std::erase(Store<Inventory>().items, item);
  }
  Host().bindings.ItemChanged(item->TableId);
  return true;
}

/// Each level of strengthening adds a tenth. Debris has the attributes of the piece that it makes.
static std::string AttributeText(const ItemRow* item, int level) {
  // `field1` of the debris is the table id of the finished piece. If that has no row, the text
  // ends up empty.
  if (item && TABLE::IsEquipDebris(item->Type)) {
    item = TableManager::TableItem().GetElement(item->Debris.field1);
  }
  const auto* row = item ? Store<ConfigTable<EquipAttrRow>>().GetElement(item->Attr) : nullptr;
  if (!row) return "";

  std::string text;
  for (const auto& [key, base] : {std::pair{"EquipAttr_Attack", row->Attack},
                                  {"EquipAttr_Armor", row->Armor},
                                  {"EquipAttr_Hp", row->Hp}}) {
    // An attribute that the piece lacks is left out of the text, not shown as zero.
    if (base <= 0) continue;
    // A base of 50 at level 3 is scaled by 13/10 and shows 65.
    text += Join(text.empty() ? "" : ", ", Localized(key, ScaleDown(base, 10 + level, 10)));
  }
  return text;
}

}  // namespace headless

using namespace headless;

// Setting and clearing the glow must use the same name, since clearing finds the sprite by it.
constexpr std::string_view kGlow = "Glow";

// The closing `[-]` ends the colour, so text joined after the name is not tinted.
std::string Util::GetItemNameWithQuality(const ItemRow& item) {
  return Join("[", getColorByItemQuality(item.Quality), "]", item.Name, "[-]");
}

std::string Util::getEquipAttr(int itemId) {
  const ItemRef item = FindItem(itemId);
  return item ? AttributeText(item->Data(), item->Level) : "";
}

// Takes the level from the caller instead of the piece, so an owned piece can be shown at a level
// it does not have.
std::string Util::getEquipAttr(int itemId, int level) {
  const ItemRef item = FindItem(itemId);
  return item ? AttributeText(item->Data(), level) : "";
}

// Takes a table id, not an `ItemId`, so the piece need not be owned.
std::string Util::getEquipIntensifyAttr(int tableId, int level) {
  return AttributeText(TableManager::TableItem().GetElement(tableId), level);
}

namespace {

/// Costs grow with the piece's quality.
int QualityFactor(const ItemInfo& piece) {
  const ItemRow* const row = piece.Data();
  // A missing row or a quality below 1 counts as 1, so the factor never cancels the cost.
  return row ? std::max(1, TABLE::ValueOr(row->Quality, 1)) : 1;
}

const ItemStrengthenRow* StrengthenRow(const ItemInfo& piece) {
  // Null when the table has no row for the piece's present level; the costs below then come out as
  // 0.
  return TableManager::TableItemStrengthen().GetElement(piece.Level);
}

}  // namespace

int Util::GetIntensifyCostByTableId(const ItemInfo& piece) {
  const ItemStrengthenRow* const row = StrengthenRow(piece);
  // A row asking for 4 items costs a piece of quality 3 twelve.
  return row ? row->item * QualityFactor(piece) : 0;
}

int Util::GetIntensifyCostMoneyByTableId(const ItemInfo& piece) {
  const ItemStrengthenRow* const row = StrengthenRow(piece);
  return row ? row->money * QualityFactor(piece) : 0;
}

int Util::GetIntensifyMaxExp(const ItemInfo& piece) {
  const ItemStrengthenRow* const row = StrengthenRow(piece);
  // Unlike the two costs, the experience does not grow with quality.
  return row ? row->exp : 0;
}

// A unit of debris gives one; a piece two for each grade of quality and one for each level.
int Util::GetSplitCount(std::span<const ItemRef> entries) {
  int count = 0;
  for (const ItemRef& entry : entries) {
    const ItemRow* const row = entry ? entry->Data() : nullptr;
    if (!row) continue;
    // A piece of quality 3 at level 5 gives 2 * 3 + 5 = 11.
    count += TABLE::IsEquipDebris(row->Type)
                 ? 1
                 : 2 * std::max(0, TABLE::ValueOr(row->Quality, 0)) + entry->Level;
  }
  return count;
}

std::vector<ItemRef> DataItem::Equips() {
  std::vector<ItemRef> bag;
  for (const ItemRef& item : Store<Inventory>().items) {
    const ItemRow* const row = item->Data();
    const bool isGear = row && (TABLE::IsEquip(row->Type) || TABLE::IsEquipDebris(row->Type) ||
                                row->Type == ITEMTYPE::Medal);
    // Worn pieces are left out here; `OwnerEquips` lists those.
    if (isGear && !Store<Equipment>().wearers.contains(item->ItemId)) bag.push_back(item);
  }
  return bag;
}

std::vector<ItemRef> DataItem::OwnerEquips() {
  std::vector<ItemRef> worn;
  for (const auto& [itemId, heroId] : Store<Equipment>().wearers) {
    // A record whose piece is no longer owned is passed over. The result follows the order of
    // `ItemId`, as the map does.
    if (const ItemRef piece = FindItem(itemId)) worn.push_back(piece);
  }
  return worn;
}

int DataItem::EquipBagCount() { return Store<Equipment>().bagCount; }

ItemRef DataItem::GetItemByTableId(int tableId) {
  for (const ItemRef& item : Store<Inventory>().items) {
    if (item->TableId == tableId) return item;
  }
  return nullptr;
}

bool DataItem::IsAllDebris(int tableId) {
  const ItemRow* const row = TableManager::TableItem().GetElement(tableId);
  if (!row || !TABLE::IsEquipDebris(row->Type) || TABLE::IsInvalid(row->Debris)) return false;
  // `field2` is the number of debris that makes one piece; the count covers all stacks of this id.
  return GetItemCount(tableId) >= row->Debris.field2;
}

bool DataItem::IsHigherQualityEquip(const ItemInfo& item, const PlayerHeroInfo* hero) {
  const ItemRow* const row = item.Data();
  if (!hero || !row || !TABLE::IsEquip(row->Type)) return false;
  // A limit above zero reserves the piece for the hero with that table id.
  if (row->HeroLimite > 0 && row->HeroLimite != hero->TableId) return false;
  const std::map<int, ItemRef> worn = hero->Equips();
  // Three accessories can be worn at once, but one piece of each other part.
  const int slots = row->ItemPart == EQUIPPART::Accessories ? 3 : 1;
  for (int slot = 0; slot < slots; ++slot) {
    // The key is built as in `PlayerHeroInfo::Equips`: ten times the slot plus the part. The two
    // must stay alike.
    const auto found = worn.find(slot * 10 + static_cast<int>(row->ItemPart));
    // An empty slot counts as an improvement; a worn piece of equal quality does not.
    if (found == worn.end()) return true;
    const ItemRow* const wornRow = found->second->Data();
    if (wornRow && row->Quality > wornRow->Quality) return true;
  }
  return false;
}

int DataItem::GetEquipLevel(const ItemInfo& item) { return item.Level; }

std::string Util::getEquipAttrByTableId(int tableId) {
  // Level 0 scales by 10/10, which leaves the base figures.
  return AttributeText(TableManager::TableItem().GetElement(tableId), 0);
}

std::string Util::getEquipPart(EQUIPPART part) {
  return GetStringManager(Join("EquipPart_", static_cast<int>(part)));
}

void Util::SetItemAnimation(Object picture, Vector3 position, Vector3 size, Color color) {
  // Clearing first keeps a repeated call from stacking a second glow on the picture.
  ClearItemAnimation(picture);
  const Sprite glow = ResourceManager::InstantiateSprite("ItemImage", picture);
  glow.SetName(kGlow);
  glow.SetSpriteName("glow");
  glow.SetLocalPosition(position);
  glow.SetLocalScale(size);
  glow.SetColor(color);
}

void Util::ClearItemAnimation(Object picture) { picture.FindOptional(kGlow).DestroyImmediate(); }

Color Util::GetGreenBtnColor() { return Color::Rgb(90, 200, 90); }

Color Util::GetRedBtnColor() { return Color::Rgb(225, 80, 70); }

}  // namespace drossmere
