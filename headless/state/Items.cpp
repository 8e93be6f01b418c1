/*
 * Keeps the player's stock of items and settles costs against it. A cost is a pair of an item's
 * table id and an amount, and currencies are items like any other. Adding and paying both end in
 * `SetItem`, which leaves one stack for each kind it touches and reports the change. Payments
 * check first and take afterwards, so a refusal leaves the stock as it was.
 */
#include "headless/state/Items.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "headless/state/Loader.h"
#include "host/Common.h"
#include "host/TABLE.h"
#include "host/Util.h"
#include "host/stores/DataItem.h"
#include "host/stores/ShopAttribute.h"

namespace drossmere {

namespace headless {

static void Describe(Fields& in, Inventory& inventory) {
  in.Listed(inventory);
  // `FindItem` and the records of worn pieces rely on this id to name a single entry.
  in.RequireUnique(inventory.items, &ItemInfo::ItemId);
}

void LoadItems(Loader& load) {
  load.Table<ItemRow>("TableItem");
  load.Player<Inventory>("Inventory");
  load.File<ShortfallPrices>("samples/ShortfallPrices.json");
}

void SetItem(int tableId, int amount) {
  std::vector<ItemRef>& items = Store<Inventory>().items;
  const auto isOfKind = [tableId](const ItemRef& item) { return item->TableId == tableId; };
  const auto held = std::find_if(items.begin(), items.end(), isOfKind);
  const ItemRef stack = held != items.end() ? *held : std::make_shared<ItemInfo>();
  if (held == items.end()) {
    // The new stack takes the id after the highest in the inventory.
    for (const ItemRef& item : items) stack->ItemId = std::max(stack->ItemId, item->ItemId);
    ++stack->ItemId;
    stack->TableId = tableId;
    items.push_back(stack);
  }
  // Entries of this kind are merged: stacks of 3 and 4 set to 5 leave the first with 5 and drop
  // the other. An amount of 0 removes the kind altogether. Pieces of equipment would be merged
  // too, which is why `GrantItem` adds them itself.
  stack->Number = amount;
  std::erase_if(
      items, [&](const ItemRef& item) { return isOfKind(item) && (item != stack || amount == 0); });
  Host().bindings.ItemChanged(tableId);
}

void AddItem(int tableId, int amount) {
  // The sum is made in 64 bits so that it cannot overflow, then held between 0 and the largest
  // `int`.
  const std::int64_t total = std::int64_t{DataItem::GetItemCount(tableId)} + amount;
  SetItem(tableId,
          static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max())));
}

bool Pay(Int2 cost) {
  // No cost, or one of zero or less, counts as paid.
  if (TABLE::IsInvalid(cost) || cost.field2 <= 0) return true;
  if (!Util::CheckItemNotNotify(cost.field1, cost.field2)) return false;
  AddItem(cost.field1, -cost.field2);
  return true;
}

int Shortfall(int material, int need) {
  return std::max(0, need - DataItem::GetItemCount(material));
}

bool PayMaterial(int material, int need, int agreed) {
  const int held = std::min(need, DataItem::GetItemCount(material));
  // `agreed` is the most missing units the player accepted to buy. With 10 needed and 7 held, an
  // agreement on 2 fails and one on 3 goes through.
  if (need - held > agreed) return false;
  const Int2 price =
      need > held ? Util::GetBuyNeedMoney(material, need - held) : Int2{ITEM_ID::GOLD, 0};
  // The price is checked before anything is taken, so a failure costs neither money nor material.
  if (!Util::CheckItemNotNotify(price.field1, price.field2)) return false;
  Pay(price);
  // Only the units held are taken. The bought ones never enter the stock, since the price already
  // covers them.
  Pay({material, held});
  return true;
}

std::string CostText(std::span<const Int2> costs) {
  std::string text;
  for (const auto [itemId, amount] : costs) {
    const ItemRow* const item = TableManager::TableItem().GetElement(itemId);
    text += Join(text.empty() ? "" : " and ", Util::GetMoneyString(amount), " ",
                 item ? item->Name : Join("of item ", itemId));
  }
  return text;
}

Int2 SpeedUpCost(double seconds) {
  // One gold for each minute begun, after dropping the fraction of a second: 60.9 seconds cost 1,
  // 61 cost 2, and a negative time costs 0.
  return {ITEM_ID::GOLD, static_cast<int>(std::ceil(std::floor(std::max(seconds, 0.0)) / 60))};
}

}  // namespace headless

using namespace headless;

std::string TableManager::GetItemImageString(int itemId) {
  const ItemRow* const item = TableItem().GetElement(itemId);
  return item ? item->Image : "";
}

std::string TableManager::GetItemImage3DString(int itemId) {
  const ItemRow* const item = TableItem().GetElement(itemId);
  return item ? item->Image3D : "";
}

const ItemRow* ItemInfo::Data() const { return TableManager::TableItem().GetElement(TableId); }

int DataItem::GetItemCount(int tableId) {
  int count = 0;
  for (const ItemRef& item : Store<Inventory>().items) {
    // Sums over all entries, as a kind may have been loaded in several stacks.
    if (item->TableId == tableId) count += item->Number;
  }
  return count;
}

std::string Util::GetItemString(std::span<const Int2> items, std::string_view beforeAmount,
                                std::string_view separator) {
  std::string text;
  for (const auto [itemId, amount] : items) {
    const ItemRow* const item = TableManager::TableItem().GetElement(itemId);
    // An item without a row is still listed, under its id.
    text += Join(text.empty() ? "" : separator, item ? item->Name : Join("Item ", itemId),
                 beforeAmount, amount);
  }
  return text;
}

std::string ShopAttribute::GetBuyCpNeedItem() {
  return CostText(std::array{Int2{ITEM_ID::CP_DRINK, 1}});
}

std::string ShopAttribute::GetPvpCountNeedItem() {
  return CostText(std::array{Int2{ITEM_ID::PVP_TOKEN, 1}});
}

std::vector<ItemRef> DataItem::TidyItems() {
  // Currencies and tokens show as amounts elsewhere, and equipment in the hero's own bag.
  std::vector<ItemRef> items;
  for (const ItemRef& item : Store<Inventory>().items) {
    const ItemRow* const row = item->Data();
    // Entries without a row must go here, because the sorting below dereferences `Data()`
    // unchecked.
    if (!row) continue;
    if (row->Type == ITEMTYPE::Virtual && row->Quality == 0) continue;
    switch (row->Type) {
      case ITEMTYPE::Equip:
      case ITEMTYPE::Equip_Debris:
      case ITEMTYPE::Legion_Item:
        break;
      default:
        items.push_back(item);
    }
  }
  // Orders by type, then the higher quality first, then table id. Entries equal in all three keep
  // their inventory order.
  std::stable_sort(items.begin(), items.end(), [](const ItemRef& a, const ItemRef& b) {
    const ItemRow& left = *a->Data();
    const ItemRow& right = *b->Data();
    if (left.Type != right.Type) return left.Type < right.Type;
    if (left.Quality != right.Quality) return left.Quality > right.Quality;
    return left.index < right.index;
  });
  return items;
}

// Reports the flag kept with the inventory; no pieces are compared here.
bool DataItem::IsHaveHigherQualityEquip() { return Store<Inventory>().hasBetterEquipment; }

}  // namespace drossmere
