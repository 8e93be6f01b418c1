/*
 * Loads the hints, VIP rows, growth advice, tutorial and account, and serves the hints, advice and
 * VIP row from the stores.
 */
#include "headless/state/Shell.h"

#include <array>

#include "headless/state/Loader.h"
#include "host/stores/AccountInfo.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

namespace headless {

// Going through an array demands a list of exactly four; unlike Int2 and Int3, null is refused.
static void Read(const Place& place, Int4& out) {
  std::array<int, 4> cell{};
  Read(place, cell);
  out = {cell[0], cell[1], cell[2], cell[3]};
}

void LoadShell(Loader& load) {
  load.Table<LevelHintRow>("TableLevelHint");
  load.Table<VipRow>("TableVip");
  load.File<Growth>("tables/Growth.json");
  load.File<SampleGuide>("samples/Guide.json");
  load.Player<AccountInfo>("AccountInfo");
}

}  // namespace headless

using namespace headless;

// The span looks into the store's own vector and is good only while that stays unchanged. A level
// without hints gives an empty span.
std::span<const int> TableManager::GetLevelHint(int level) {
  const auto& hints = Store<Growth>().hintsByLevel;
  const auto found = hints.find(level);
  if (found == hints.end()) return {};
  return found->second;
}

std::span<const GrowGuideRow> TableManager::GetGrowGuideDatas() { return Store<Growth>().advice; }

const VipRow* PlayerInfo::VipData() const { return TableManager::TableVip().GetElement(VipLevel); }

}  // namespace drossmere
