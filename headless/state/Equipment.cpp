#include "headless/state/Equipment.h"

#include <algorithm>
#include <utility>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "headless/state/Items.h"
#include "headless/state/Loader.h"
#include "host/ResourceManager.h"
#include "host/TABLE.h"
#include "host/stores/DataLegion.h"

namespace drossmere {

namespace headless {

void LoadEquipment(Loader& load) {
  load.Table<EquipAttrRow>("TableEquipAttr");
  load.Table<LegionStoreRow>("TableLegionStore");
  load.Table<LegionWShopRow>("TableLegionWShop");
  load.Player<Equipment>("Equipment");
  load.Player<LegionShop>("LegionShop");
}

ItemRef FindItem(int itemId) {
  for (const ItemRef& item : Store<Inventory>().items) {
    if (item->ItemId == itemId) return item;
  }
  return nullptr;
}

void GrantItem(int tableId) {
  const ItemRow* const row = TableManager::TableItem().GetElement(tableId);
  if (!row || !TABLE::IsEquip(row->Type)) return AddItem(tableId, 1);

  std::vector<ItemRef>& items = Store<Inventory>().items;
  const auto piece = std::make_shared<ItemInfo>();
  for (const ItemRef& item : items) piece->ItemId = std::max(piece->ItemId, item->ItemId);
  ++piece->ItemId;
  piece->TableId = tableId;
  items.push_back(piece);
  Host().bindings.ItemChanged(tableId);
}

bool TakeFrom(const ItemRef& item, int amount) {
  if (amount <= 0 || item->Number < amount) return false;
  item->Number -= amount;
  if (item->Number == 0) {
    Store<Equipment>().wearers.erase(item->ItemId);
    std::erase(Store<Inventory>().items, item);
  }
  Host().bindings.ItemChanged(item->TableId);
  return true;
}

/// Each level of strengthening adds a tenth. Debris has the attributes of the piece that it makes.
static std::string AttributeText(const ItemRow* item, int level) {
  if (item && TABLE::IsEquipDebris(item->Type)) {
    item = TableManager::TableItem().GetElement(item->Debris.field1);
  }
  const auto* row = item ? Store<ConfigTable<EquipAttrRow>>().GetElement(item->Attr) : nullptr;
  if (!row) return "";

  std::string text;
  for (const auto& [key, base] : {std::pair{"EquipAttr_Attack", row->Attack},
                                  {"EquipAttr_Armor", row->Armor},
                                  {"EquipAttr_Hp", row->Hp}}) {
    if (base <= 0) continue;
    text += Join(text.empty() ? "" : ", ", Localized(key, ScaleDown(base, 10 + level, 10)));
  }
  return text;
}

}  // namespace headless

using namespace headless;

constexpr std::string_view kGlow = "Glow";

std::string Util::GetItemNameWithQuality(const ItemRow& item) {
  return Join("[", getColorByItemQuality(item.Quality), "]", item.Name, "[-]");
}

std::string Util::getEquipAttr(int itemId) {
  const ItemRef item = FindItem(itemId);
  return item ? AttributeText(item->Data(), item->Level) : "";
}

std::string Util::getEquipAttrByTableId(int tableId) {
  return AttributeText(TableManager::TableItem().GetElement(tableId), 0);
}

std::string Util::getEquipPart(EQUIPPART part) {
  return GetStringManager(Join("EquipPart_", static_cast<int>(part)));
}

void Util::SetItemAnimation(Object picture, Vector3 position, Vector3 size, Color color) {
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

double DataLegion::GetShopDiscount(int goodsId) const {
  const auto& discounts = Store<LegionShop>().discounts;
  const auto found = discounts.find(goodsId);
  return InLegion() && found != discounts.end() ? found->second : 100;
}

}  // namespace drossmere
