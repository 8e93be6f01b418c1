#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "host/Fields.h"
#include "host/stores/DataItem.h"

namespace drossmere::headless {

/// All that the player holds, currencies too.
struct Inventory {
  std::vector<ItemRef> items;
  bool hasBetterEquipment = false;
};
FIELDS(Inventory, items, hasBetterEquipment);

/// What one missing unit of an item costs when the player buys a shortfall, as a currency and an
/// amount, by item id: samples/ShortfallPrices.json. An item that is not listed costs 2 gold.
struct ShortfallPrices {
  std::map<int, Int2> byItem;
};
FIELDS(ShortfallPrices, byItem);

/// Sets how much the player holds of an item, as one stack, and tells the subscribers.
void SetItem(int tableId, int amount);
/// Gives an amount, or takes it when it is negative; the holding stops at 0.
void AddItem(int tableId, int amount);
/// Takes a cost if the player holds it. An unset cost is free.
bool Pay(Int2 cost);
/// How much of an amount of material the player lacks now.
int Shortfall(int material, int need);
/// Takes an amount of material, the part that the player lacks at its price in gold. The player
/// agreed to buy no more than `agreed`, what was short when the request went out: takes nothing
/// when more is short, or when the price cannot be paid.
bool PayMaterial(int material, int need, int agreed);

/// As in "300 Coins and 2 Diamonds".
std::string CostText(std::span<const Int2> costs);
/// What it costs to skip that many seconds: a gold for each minute begun. Only whole seconds count,
/// as they do when a screen checks the price.
Int2 SpeedUpCost(double seconds);

}  // namespace drossmere::headless
