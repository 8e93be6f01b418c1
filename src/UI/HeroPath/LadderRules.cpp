/*
 * Works out a box's coins and items, whether a battle is open to the player, and which row a corps
 * level has. The functions keep no state and read the stores and tables on each call.
 */
#include "UI/HeroPath/LadderRules.h"

#include <algorithm>
#include <cstddef>

#include "Config/Drops.h"
#include "Config/Looks.h"
#include "host/TABLE.h"
#include "host/stores/HeroPathAttribute.h"
#include "host/stores/PlayerInfo.h"
#include "host/tables/Drops.h"

namespace drossmere {

namespace {

constexpr std::int64_t kCoinsPerStar = 30;
/// Only the player's levels above this one multiply a box's coins.
constexpr int kUnpaidLevels = 10;
constexpr std::size_t kMostBoxItems = 4;
/// A shade lighter than `kButtonGrey`.
constexpr Color kUnavailable{0.78, 0.78, 0.78};

}  // namespace

std::int64_t BoxMoney(int step, int stars) {
  // Levels up to 11 all count as 1. At level 25, a box at step 4 with 3 stars pays 30 * 15 * 2 * 3
  // = 2700.
  const int levels = std::max(PlayerInfo::Instance().Level - kUnpaidLevels, 1);
  const int battles = step / 2;
  return kCoinsPerStar * levels * battles * stars;
}

std::vector<Int2> BoxItems(const HeroPathRow& box) {
  const DropOutRow* drops = TableManager::TableDropOut().GetElement(box.dropOut);
  if (!drops) return {};
  // The order decides what is cut: of 3 currencies, 2 plain items and 1 equipment, the last plain
  // item and the equipment go.
  const auto [currencies, plain, equipment] = SortDrops(drops->Arrays);
  std::vector<Int2> items = currencies;
  items.insert(items.end(), plain.begin(), plain.end());
  items.insert(items.end(), equipment.begin(), equipment.end());
  // The minimum keeps `resize` from padding a short list with empty entries.
  items.resize(std::min(items.size(), kMostBoxItems));
  return items;
}

bool IsWayClear(int step) { return step == 1 || HeroPathAttribute::Instance().IsOpenBox(step - 1); }

const CorpsRow* FindCorpsAtLevel(int baseId, int level) {
  if (TABLE::IsInvalidInt32(baseId) || TABLE::IsInvalidInt32(level)) return nullptr;
  // A type's levels follow its base id: base 1000 at level 3 is row 1003.
  return TableManager::TableCorps().GetElement(baseId + level);
}

Color LadderButtonColor(bool available) { return available ? kButtonBlue : kUnavailable; }

}  // namespace drossmere
