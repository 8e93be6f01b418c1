/*
 * Handles what a player does with single items: use, sell, wear, take off, combine, and buy in the
 * legion's shops. Client messages run the matching handler, which finds the item by its id and
 * either changes inventory, counters and `Equipment` or shows a prompt. Who wears what is kept in
 * `Equipment`, as item to hero and item to ring slot. The catalogue's events and samples open the
 * tips windows as taps would, and throw `CommandError` where a tap would not be possible.
 */
#include "headless/server/Tips.h"

#include <array>
#include <limits>
#include <map>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "UI/Hero/Hero.h"
#include "UI/Tips/BuildTips.h"
#include "UI/Tips/EquipTips.h"
#include "UI/Tips/ItemTips.h"
#include "headless/server/Heroes.h"
#include "headless/server/Server.h"
#include "headless/state/Equipment.h"
#include "headless/state/Items.h"
#include "headless/state/Player.h"
#include "headless/state/Rules.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/TABLE.h"
#include "host/stores/DataHero.h"
#include "host/stores/DataLegion.h"

namespace drossmere {

namespace headless {

// The server's refusals.
constexpr PromptType kNoPurchaseLeft{110104};

namespace {

// Worn pieces are keyed by slot * 10 + part, so a part numbered 5 has the keys 5, 15 and 25 in
// slots 0, 1 and 2. Pieces other than rings use slot 0.
constexpr int kRingSlots = 3;

/// Spends an item, and one of the day's purchases, on a full measure of a counter.
void Refill(const ItemRef& item, Counter purchasesLeft, Counter refilled) {
  // The day's limit is checked before the item is taken, so a refusal costs nothing.
  if (CounterOf(purchasesLeft).count <= 0) return ShowPrompt(kNoPurchaseLeft);
  if (!TakeFrom(item, 1)) return ShowPrompt(kUnknown);
  --CounterOf(purchasesLeft).count;
  // A full measure is added to what is left, and may go past the maximum: 30 of 100 becomes 130.
  CounterOf(refilled).count += CounterOf(refilled).max;
}

void Use(int itemId) {
  const ItemRef item = FindItem(itemId);
  const ItemRow* const row = item ? item->Data() : nullptr;
  if (!row) return ShowPrompt(kUnknown);
  // These two kinds come before the general case because `Refill` takes the item itself; going
  // through both would spend two.
  if (row->index == ITEM_ID::CP_DRINK) {
    Refill(item, Counter::StaminaPurchasesLeft, Counter::Stamina);
  } else if (row->index == ITEM_ID::PVP_TOKEN) {
    // From here on, `TakeFrom` in the condition has already spent the item, so the gift branch
    // only has to pay out the coins.
    Refill(item, Counter::PvpPurchasesLeft, Counter::PvpAttacksLeft);
  } else if (!TakeFrom(item, 1)) {
    ShowPrompt(kUnknown);
  } else if (row->Type == ITEMTYPE::Gift) {
    AddItem(ITEM_ID::MONEY, Rules().coinsInGiftPack);
  }
}

void Sell(int itemId, int number) {
  const ItemRef item = FindItem(itemId);
  const ItemRow* const row = item ? item->Data() : nullptr;
  // `TakeFrom` must succeed before anything is paid, so the player cannot sell more than the bag
  // holds.
  if (!row || !TakeFrom(item, number)) return ShowPrompt(kUnknown);
  if (TABLE::IsInvalid(row->SalesPrice)) return;
  // The price is per piece: three at 50 bring 150 of the currency in `field1`. A price without a
  // valid amount counts as 0.
  AddItem(row->SalesPrice.field1, TABLE::ValueOr(row->SalesPrice.field2, 0) * number);
}

/// A ring takes the first free ring slot, or the first slot when all three are taken; any other
/// piece takes the place of the one that the hero wears in its part.
void Dress(int heroId, int itemId) {
  const ItemRef piece = FindItem(itemId);
  const ItemRow* const row = piece ? piece->Data() : nullptr;
  const HeroRef hero = DataHero::Instance().GetHeroByTableId(heroId);
  if (!row || !hero) return ShowPrompt(kUnknown);
  // A copy of what is worn now, so it stays as it was while the entries in `Equipment` change
  // below.
  const std::map<int, ItemRef> worn = hero->Equips();
  int slot = 0;
  if (row->ItemPart == EQUIPPART::Accessories) {
    while (slot < kRingSlots && worn.contains(slot * 10 + static_cast<int>(row->ItemPart))) ++slot;
    if (slot == kRingSlots) slot = 0;
  }
  Equipment& equipment = Store<Equipment>();
  if (const auto taken = worn.find(slot * 10 + static_cast<int>(row->ItemPart));
      taken != worn.end()) {
    // The old piece loses both entries. Were its wearer left in place, two pieces would claim the
    // same slot.
    equipment.wearers.erase(taken->second->ItemId);
    equipment.ringSlots.erase(taken->second->ItemId);
  }
  equipment.wearers[itemId] = heroId;
  // Slot 0 is stored as no entry, so code that reads `ringSlots` must take a missing one as the
  // first slot.
  if (slot > 0) equipment.ringSlots[itemId] = slot;
}

// Erasing an absent key does nothing, so a piece that nobody wears is no error.
void Undress(int itemId) {
  Store<Equipment>().wearers.erase(itemId);
  Store<Equipment>().ringSlots.erase(itemId);
}

void Combine(int itemId) {
  const ItemRef debris = FindItem(itemId);
  const ItemRow* const row = debris ? debris->Data() : nullptr;
  if (!row) return ShowPrompt(kUnknown);
  // `Debris` holds the finished item's id in `field1` and the pieces it takes in `field2`. With 20
  // needed, 19 give the shortage prompt and leave the bag alone, while 20 are taken and one item
  // is granted.
  if (TABLE::IsInvalid(row->Debris) || row->Debris.field2 <= 0) return ShowPrompt(kCannotNow);
  if (!TakeFrom(debris, row->Debris.field2)) {
    return ShowPrompt(kMaterialShort, CostText(std::array{Int2{row->index, row->Debris.field2}}));
  }
  GrantItem(row->Debris.field1);
}

/// Opens the tips of something owned, as a cell of the bag or of the hero screen does.
void Inspect(const ItemRef& item, const ItemRow& row) {
  if (!TABLE::IsEquip(row.Type) && !TABLE::IsEquipDebris(row.Type)) {
    return Open<ItemTips>().Init(item);
  }
  const auto& heroes = DataHero::Instance().Heros;
  const auto& wearers = Store<Equipment>().wearers;
  const bool isWorn = wearers.contains(item->ItemId);
  // The hero page is chosen before the tips open: the wearer's for a worn piece, otherwise the
  // first hero's. With no heroes the page stays as it is.
  if (isWorn) {
    Get<Hero>().m_CurPage = wearers.at(item->ItemId);
  } else if (!heroes.empty()) {
    Get<Hero>().m_CurPage = heroes.front()->TableId;
  }
  Open<EquipTips>().Init(item, isWorn ? EquipTips::Place::Worn : EquipTips::Place::Bag);
}

void OnBag(const Arguments& arguments) {
  if (!IsOpen(CITY_MAIN)) throw CommandError("the bag can be reached only in the city");
  if (!arguments.Has(0)) {
    for (const ItemRef& item : Store<Inventory>().items) {
      const bool isWorn = Store<Equipment>().wearers.contains(item->ItemId);
      Remark(Join(item->ItemId, ": ", CostText(std::array{Int2{item->TableId, item->Number}}),
                  isWorn ? " (worn)" : ""));
    }
    return;
  }
  // The number is the item's own id, as printed by the list above, and not its row in the item
  // table. Two pieces of the same kind can thus be told apart.
  const ItemRef item = FindItem(arguments.Whole(0));
  const ItemRow* const row = item ? item->Data() : nullptr;
  if (!row) throw CommandError("there is no such item; `host bag` lists them");
  Inspect(item, *row);
}

// `Row` chooses the shop's table and `shop` tells the window which shop it stands for, so a caller
// must pass two that belong together.
template <class Row>
void OnLegionGoods(const Arguments& arguments, EquipTips::BuyType shop) {
  if (!IsOpen(CITY_MAIN) || !DataLegion::Instance().InLegion()) {
    throw CommandError("this shop serves only the members of a legion, in the city");
  }
  const auto& table = Store<ConfigTable<Row>>();
  if (!arguments.Has(0)) {
    for (const Row& goods : table.Datas()) {
      Remark(Join(goods.index, ": ", CostText(std::array{Int2{goods.itemTableId, 1}}), " for ",
                  CostText(std::array{goods.needMoney})));
    }
    return;
  }
  const Row* const goods = table.GetElement(arguments.Whole(0));
  // Goods whose item is missing from the item table are refused like an unknown number, since the
  // window needs both rows.
  const ItemRow* item = goods ? TableManager::TableItem().GetElement(goods->itemTableId) : nullptr;
  if (!item) throw CommandError("there are no such goods; leave the number out to list them");
  Open<EquipTips>().InitByLegionShop(*item, *goods, shop);
}

/// Inspects the first item of a type in the table, granting one if the player has none.
void InspectSample(ITEMTYPE type) {
  for (const ItemRow& row : TableManager::TableItem().Datas()) {
    if (row.Type != type) continue;
    // Grants a copy only if the player has none, so showing the sample again does not fill the
    // bag.
    if (DataItem::GetItemCount(row.index) == 0) GrantItem(row.index);
    for (const ItemRef& item : Store<Inventory>().items) {
      if (item->TableId == row.index) return Inspect(item, row);
    }
  }
  throw CommandError("the tables have no item for this screen");
}

void ShowSampleBuilding() {
  for (const BuildingRow& building : TableManager::TableBuilding().Datas()) {
    // Only buildings with a shop type and a row for level 1 will do, since the tips are opened
    // with both rows.
    const BuildingLevelRow* const level = TableManager::GetDataBaseByData(building, 1);
    if (level && building.ShopType > 0) return Open<BuildTips>().Init(building, *level);
  }
  throw CommandError("the tables have no building for this screen");
}

}  // namespace

bool BuyGoods(const LegionGoodsRow& goods, std::int64_t price) {
  // Prices come in 64 bits but are paid as an `int`. One above 2147483647 is refused before the
  // cast, which would otherwise change its value.
  if (price > std::numeric_limits<int>::max()) {
    ShowPrompt(kCannotNow);
    return false;
  }
  // Only the currency is read from the goods; the amount is the caller's, who may have worked it
  // out. The item is granted after payment has gone through.
  if (!PayOrRefuse({goods.needMoney.field1, static_cast<int>(price)})) return false;
  GrantItem(goods.itemTableId);
  return true;
}

void AddTips(Catalogue& catalogue) {
  catalogue.Event("bag [ITEM]", "tap an item that the player owns; without a number, list them",
                  OnBag);
  catalogue.Event("legion-shop [GOODS]", "tap goods of the legion shop, or list them",
                  [](const Arguments& arguments) {
                    OnLegionGoods<LegionStoreRow>(arguments, EquipTips::BuyType::LegionShop);
                  });
  catalogue.Sample(UI_ITEMTIPS, [] { InspectSample(ITEMTYPE::Gift); });
  catalogue.Sample(UI_EQUIPTIPS, [] { InspectSample(ITEMTYPE::Equip); });
  catalogue.Sample(UI_BUILDTIPS, ShowSampleBuilding);
}

}  // namespace headless

using namespace headless;

void GGameClientMessages::UseItem(int itemId) {
  SendSpending(Call(__func__, itemId), [=] { Use(itemId); });
}

void GGameClientMessages::SellItem(int itemId, int number) {
  SendSpending(Call(__func__, itemId, number), [=] {
    Sell(itemId, number);
    // `Sell` returns early when it refuses, but only from itself, so the heroes are refreshed
    // either way. The same holds for the three messages below.
    RefreshHeroes();
  });
}

void GGameClientMessages::DressEquip(int heroId, int itemId) {
  // Wearing and taking off cost nothing, so they go through `Send` and not `SendSpending`.
  Send(Call(__func__, heroId, itemId), [=] {
    Dress(heroId, itemId);
    RefreshHeroes();
  });
}

void GGameClientMessages::UndressEquip(int heroId, int itemId) {
  Send(Call(__func__, heroId, itemId), [=] {
    // The hero goes out with the call only: a piece has at most one wearer, so its id is enough.
    Undress(itemId);
    RefreshHeroes();
  });
}

void GGameClientMessages::CombineDebris(int itemId) {
  SendSpending(Call(__func__, itemId), [=] {
    Combine(itemId);
    RefreshHeroes();
  });
}

void GGameClientMessages::OnLegionWarShopBuy(int goodsId) {
  SendSpending(Call(__func__, goodsId), [=] {
    const LegionWShopRow* const goods = Store<ConfigTable<LegionWShopRow>>().GetElement(goodsId);
    if (!goods) return ShowPrompt(kUnknown);
    // A missing amount in the table counts as a price of 0.
    BuyGoods(*goods, TABLE::ValueOr(goods->needMoney.field2, 0));
  });
}

}  // namespace drossmere
