/*
 * Works out medal growth from the attribute table, where a level's row sits at medalId + level,
 * and from the item store; nothing here keeps state.
 */
#include "UI/Medal/MedalRules.h"

#include <array>
#include <cstdio>

#include "host/TABLE.h"
#include "host/stores/DataItem.h"
#include "host/tables/Medals.h"

namespace drossmere {

std::optional<int> NeedExp(int medalId, int level) {
  const auto& table = TableManager::TableMedalAttribute();
  const MedalAttributeRow* const row = table.GetElement(medalId + level);
  if (!row || TABLE::IsInvalidInt32(row->needExp) || !table.GetElement(medalId + level + 1)) {
    return std::nullopt;
  }
  return row->needExp;
}

Projection CalculateExp(int medalId, int level, std::int64_t expInLevel, std::int64_t exp) {
  Projection projection{level, expInLevel + exp};
  // Each pass pays for one level and carries the rest: 30 in level 1 plus 100 makes 130, and with
  // needs of 50, 60 and 70 that ends at level 3 with 20. At the top NeedExp is empty, which ends
  // the loop.
  for (auto need = NeedExp(medalId, projection.level); need && projection.exp >= *need;
       need = NeedExp(medalId, projection.level)) {
    projection.exp -= *need;
    ++projection.level;
  }
  return projection;
}

std::int64_t FeedExp(std::span<const int> itemIds) {
  std::int64_t total = 0;
  for (const int itemId : itemIds) {
    const ItemRef item = DataItem::GetItem(itemId);
    const ItemRow* const row = item ? item->Data() : nullptr;
    if (row) total += row->exp;
  }
  return total;
}

std::string GrowthText(double growing) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.1f", growing);
  return text.data();
}

}  // namespace drossmere
