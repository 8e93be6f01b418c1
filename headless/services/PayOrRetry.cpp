/*
 * Checks whether the player has the items, level or build queue for an action, and answers false
 * when something is short. A shortfall is usually met with a prompt, either a plain notice or an
 * offer. The CheckItem overloads all end in the one that takes a span, which gathers every
 * shortfall into a single offer.
 */
#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

#include "headless/Client.h"
#include "headless/state/Items.h"
#include "headless/state/Ledger.h"
#include "headless/state/Player.h"
#include "host/Common.h"
#include "host/TABLE.h"
#include "host/Util.h"

// There is no economy here: an offer that is taken grants what was missing, for nothing.

namespace drossmere {

namespace {

using namespace headless;

// The check that calls this still fails; the grant waits in the callback. When the offer is taken,
// the call is journaled, the grant goes through Record, and the state change is announced last.
void Offer(PromptType id, Texts values, std::string call, Action grant) {
  Host().prompts.Offer(id, values, [call = std::move(call), grant = std::move(grant)] {
    Host().journal.Add(Journal::Kind::Platform, call);
    Record(call, false, grant);
    AnnounceStateChange();
  });
}

}  // namespace

bool Util::CheckItemNotNotify(int itemId, std::int64_t amount) {
  return DataItem::GetItemCount(itemId) >= amount;
}

bool Util::CheckItemPrompt(int itemId, std::int64_t amount, bool tell) {
  if (CheckItemNotNotify(itemId, amount)) return true;
  if (!tell) return false;
  if (itemId == ITEM_ID::GOLD || itemId == ITEM_ID::MONEY) {
    Host().prompts.Show(
        itemId == ITEM_ID::GOLD ? PromptType::GOLD_NOT_ENOUGH : PromptType::MONEY_NOT_ENOUGH, {},
        nullptr);
  } else {
    // Names the shortfall, not the full cost: 10 wanted with 4 held gives 6.
    const Int2 missing{itemId, static_cast<int>(amount - DataItem::GetItemCount(itemId))};
    Host().prompts.Show(PromptType::ITEM_NOT_ENOUGH, {CostText(std::array{missing})}, nullptr);
  }
  return false;
}

bool Util::CheckItem(std::span<const Int2> costs) {
  std::vector<Int2> missing;
  for (const auto [itemId, amount] : costs) {
    // Invalid item ids are passed over as if they were paid, so a list holding nothing else
    // succeeds, as does an empty one.
    if (TABLE::IsInvalidInt32(itemId) || CheckItemNotNotify(itemId, amount)) continue;
    missing.push_back({itemId, amount - DataItem::GetItemCount(itemId)});
  }
  if (missing.empty()) return true;

  const std::string wanted = CostText(missing);
  // The shortfall is copied into the grant, so taking the offer adds the amounts it named even if
  // the holdings have changed meanwhile.
  Offer(PromptType::ITEM_NOT_ENOUGH, {wanted}, Call("BuyShortfall", wanted), [missing] {
    for (const auto [itemId, amount] : missing) AddItem(itemId, amount);
  });
  return false;
}

bool Util::CheckItem(Int2 cost) { return CheckItem(std::span(&cost, 1)); }

bool Util::CheckItem(int itemId, std::int64_t amount) {
  // Clamping before the cast keeps large amounts from wrapping; a negative amount becomes 0.
  const auto wanted = std::clamp<std::int64_t>(amount, 0, std::numeric_limits<int>::max());
  return CheckItem(Int2{itemId, static_cast<int>(wanted)});
}

bool Util::CheckBuildQueue() {
  const CounterState queues = CounterOf(Counter::BuildQueues);
  if (queues.count < queues.max) return true;
  // At the limit there is a notice and nothing to buy; below it, the offer raises the maximum by
  // one.
  if (queues.max >= Common::maxQueue) {
    Host().prompts.Show(PromptType::QUEUE_ENOUGH, {}, nullptr);
  } else {
    Offer(PromptType::BUILD_QUEUE_NOT_ENOUGH, {}, Call("BuyBuildQueue"),
          [] { ++CounterOf(Counter::BuildQueues).max; });
  }
  return false;
}

void Util::SetCheckCallBack(Action retry) { Host().prompts.SetRetry(std::move(retry)); }

Int2 Util::GetBuyNeedMoney(int itemId, int amount) {
  const auto& prices = Store<ShortfallPrices>().byItem;
  const auto listed = prices.find(itemId);
  // An item without a listed price costs 2 gold apiece, so 5 of them cost 10.
  const Int2 unit = listed != prices.end() ? listed->second : Int2{ITEM_ID::GOLD, 2};
  // Multiplied in 64 bits and then clamped: 1500000000 units at 2 would overflow an int and come
  // out as 2147483647.
  const std::int64_t price = std::int64_t{unit.field2} * amount;
  return {unit.field1,
          static_cast<int>(std::clamp<std::int64_t>(price, 0, std::numeric_limits<int>::max()))};
}

// The result is ignored, because the call is made for the offer that a shortfall brings up; with
// enough held, nothing appears.
void Util::MessageBox_Buy(int currency, int amount) { CheckItem(currency, amount); }

std::vector<Int2> Util::GetSpeedUpNeedItem(double seconds) { return {SpeedUpCost(seconds)}; }

bool Util::CheckPlayerLv(int level) {
  if (PlayerInfo::Instance().Level >= level) return true;
  Host().prompts.Show(PromptType::NEED_PLAYER_LEVEL, {level}, nullptr);
  return false;
}

}  // namespace drossmere
