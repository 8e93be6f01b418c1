/*
 * Explains changes of the player's holdings by comparing two snapshots. `Record` takes one before
 * and one after the work it runs, and files the difference under a cause. Records may nest: an
 * inner one files its entry first, and the outer one subtracts it from its own difference, so that
 * the entries add up without counting anything twice.
 */
#include "headless/state/Ledger.h"

#include <utility>

#include "headless/Client.h"
#include "headless/state/Items.h"
#include "headless/state/Player.h"
#include "headless/state/Units.h"
#include "host/stores/MoneyBoxAttribute.h"

namespace drossmere::headless {

Holdings PresentHoldings() {
  Holdings holdings;
  for (const ItemRef& item : Store<Inventory>().items) {
    // Adds up, because several stacks may share a table id.
    holdings[Join("item ", item->TableId)] += item->Number;
  }
  holdings["month card days"] = MoneyBoxAttribute::Instance().SurplusDays;
  // Counters such as stamina and the legion war's action points, with their caps.
  for (const auto& [counter, state] : Store<Standing>().counters) {
    holdings[Join("counter ", static_cast<int>(counter))] = state.count;
    holdings[Join("counter ", static_cast<int>(counter), " cap")] = state.max;
  }
  for (const auto& [baseId, troop] : Store<Army>().troops) {
    holdings[Join("troops ", baseId)] = troop.owned;
    holdings[Join("troops ", baseId, " in the making")] = troop.making;
  }
  return holdings;
}

Holdings Change(const Holdings& before, const Holdings& after) {
  Holdings change = after;
  // A key missing on either side counts as 0: from {a: 5, b: 2} to {a: 5, c: 3} the change is {b:
  // -2, c: 3}.
  for (const auto& [what, amount] : before) change[what] -= amount;
  std::erase_if(change, [](const auto& entry) { return entry.second == 0; });
  return change;
}

void Add(Holdings& sum, const Holdings& change) {
  for (const auto& [what, amount] : change) sum[what] += amount;
  std::erase_if(sum, [](const auto& entry) { return entry.second == 0; });
}

bool Record(std::string cause, bool repeat, const Action& work) {
  // Without a watcher no snapshot is taken, and the answer is false whatever the work did.
  if (!Store<Ledger>().watching) {
    work();
    return false;
  }
  const Holdings before = PresentHoldings();
  // Entries from this place on were filed while `work` ran, by records within this one.
  const std::size_t inner = Store<Ledger>().entries.size();
  work();
  Holdings change = Change(before, PresentHoldings());
  // A record within this one has its own change: this one keeps the rest.
  const std::vector<Ledger::Entry>& entries = Store<Ledger>().entries;
  // If everything took 10 gold and an inner record holds -4, adding the opposite, 4, leaves -6 for
  // this one.
  for (std::size_t at = inner; at < entries.size(); ++at) {
    Holdings undone = entries[at].change;
    for (auto& [what, amount] : undone) amount = -amount;
    Add(change, undone);
  }
  // With nothing left of its own this record files no entry, but the answer is still true if an
  // inner one did.
  if (change.empty()) return entries.size() > inner;
  Store<Ledger>().entries.push_back({std::move(cause), repeat, std::move(change)});
  return true;
}

}  // namespace drossmere::headless
