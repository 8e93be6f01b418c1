/*
 * Runs the queues in which factories train units. `MakeCorps` and `DeleteCorps` edit a queue and
 * record the payment or refund, then `Reschedule` restarts the countdowns. When a unit's countdown
 * ends, `OnRecruitTrained` moves the unit to the army and reschedules the rest; when the whole
 * operation ends, `DeliverAll` empties the queue. Each change to a queue must be followed by
 * `Reschedule`, or countdown and screen fall out of step with it.
 */
#include <algorithm>
#include <deque>
#include <iterator>
#include <map>
#include <optional>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "Config/Research.h"
#include "UI/Factory/CorpsInfo.h"
#include "UI/Factory/Factory.h"
#include "headless/server/Buildings.h"
#include "headless/server/Server.h"
#include "headless/state/Items.h"
#include "headless/state/Ledger.h"
#include "headless/state/Player.h"
#include "headless/state/Rules.h"
#include "headless/state/Units.h"
#include "host/TABLE.h"
#include "host/stores/CorpsAttribute.h"

// The factories' queues. A unit is paid for as it is queued, and refunded if it is taken back.

namespace drossmere {

namespace headless {
namespace {

// Price and time are fixed when the unit is queued. A refund thus returns what was paid, even if
// the reductions have changed since.
struct Recruit {
  int baseId = 0;
  Int2 paid;
  double seconds = 0;
};

struct TrainingQueue {
  std::deque<Recruit> recruits;  ///< The first is in production.
  /// The screen has emptied its copy. Training goes on, and the next change fills the copy again.
  bool isCopyCleared = false;
};

struct TrainingQueues {
  std::map<int, TrainingQueue> byBuildId;
};

TrainingQueue& QueueOf(const BuildingInfo& factory) {
  // Creates an empty queue at a factory's first use. References to it stay valid while other
  // factories are added, as `std::map` does not move its entries.
  return Store<TrainingQueues>().byBuildId[factory.BuildId];
}

void ShowQueue() {
  if (!IsOpen(UI_NEWFACTORY)) return;
  Get<Factory>().UpdateInfo();
  Get<Factory>().UpdateCountDown();
}

void DeliverFirst(TrainingQueue& queue) {
  // The queue must not be empty. The id is copied because `pop_front` destroys the recruit.
  const int baseId = queue.recruits.front().baseId;
  queue.recruits.pop_front();
  Troop& troop = Store<Army>().troops[baseId];
  // Evens out the `making` that was added when the unit was recorded, so a unit is never counted
  // as both in production and owned.
  --troop.making;
  ++troop.owned;
  if (Factory* const factory = IfOpen<Factory>()) factory->UpdateHaveCount(baseId);
}

void DeliverAll(const BuildingRef& factory) {
  TrainingQueue& queue = QueueOf(*factory);
  while (!queue.recruits.empty()) DeliverFirst(queue);
  // Stops the single unit's countdown too, as there is nothing left for it to deliver.
  factory->OperateTimeCallBack.Shutdown();
  ShowQueue();
}

// Declared ahead because it and `Reschedule` call each other: each unit that is finished starts
// the next.
void OnRecruitTrained(const BuildingRef& factory);

/// Brings the countdowns and the screens in line with a queue that has changed.
void Reschedule(const BuildingRef& factory, bool hasNewFirst) {
  TrainingQueue& queue = QueueOf(*factory);
  queue.isCopyCleared = false;
  if (queue.recruits.empty()) return FinishOperation(factory);

  const Recruit& first = queue.recruits.front();
  // Only a new first unit restarts the unit's countdown. A change further back must leave it
  // alone, or the unit in production would start over.
  if (hasNewFirst) {
    // The unit's level is added to its base id: base 1000 at level 3 gives 1003.
    factory->CurrentOperateID = first.baseId + CorpsAttribute::GetCorpsLevel(first.baseId);
    factory->OperateTimeCallBack.Start(first.seconds);
    Host().clock.WhenOver(factory->OperateTimeCallBack, [factory] { OnRecruitTrained(factory); });
  }
  // The sum below counts the first unit in full, so its full time is taken off here and its
  // remaining time put in. With three units of 30 seconds and 10 left on the first: 10 - 30 + 90 =
  // 70.
  double seconds = factory->OperateTimeCallBack.SurplusTime() - first.seconds;
  for (const Recruit& recruit : queue.recruits) seconds += recruit.seconds;
  StartOperation(factory, seconds, [factory] { DeliverAll(factory); });
  ShowQueue();
  AnnounceStateChange();
}

void OnRecruitTrained(const BuildingRef& factory) {
  TrainingQueue& queue = QueueOf(*factory);
  // The queue may have been emptied in the meantime, and `DeliverFirst` needs a unit.
  if (queue.recruits.empty()) return;
  DeliverFirst(queue);
  Reschedule(factory, true);
}

/// The prompt that says why a factory cannot take another unit, if it cannot.
std::optional<PromptType> Refusal(const BuildingInfo& factory, const CorpsRow* corps) {
  // The check for a missing row has to stay first, as the population check reads from it.
  if (!corps || factory.IsUpgrading) return PromptType::BUILD_STATE_ERR;
  if (std::ssize(QueueOf(factory).recruits) >= factory.QueueMaxNumber()) {
    return PromptType::CORP_QUEUE_NOT_ENOUGH;
  }
  // Filling the last place is allowed: with 97 of 100 taken, a unit of 3 fits and a unit of 4 does
  // not.
  if (CorpsAttribute::GetAllPopulation() + corps->Population > CounterOf(Counter::Population).max) {
    return PromptType::POPULATION_FULL;
  }
  return std::nullopt;
}

BuildingRef OpenSampleFactory() {
  BuildingRef factory = SelectSampleBuilding(BUILDTYPE::Factory);
  Open<Factory>().Instantiate(factory);
  return factory;
}

}  // namespace

void AddTroops(Catalogue& catalogue) {
  catalogue.Sample(UI_NEWFACTORY, OpenSampleFactory);
  catalogue.Sample(UI_CORPSINFO, [] {
    const BuildingLevelRow* const level = OpenSampleFactory()->DataBase();
    CorpsInfo& info = Open<CorpsInfo>();
    if (level && !level->Corps.empty()) info.Init(level->Corps.front());
  });
}

}  // namespace headless

using namespace headless;

void BuildingInfo::InitializeQueue() { QueueOf(*this).isCopyCleared = false; }

void BuildingInfo::ClearMakeQueue() {
  // Hides the queue without touching it: the counts below read 0 until `InitializeQueue` or
  // `Reschedule` lowers the flag.
  QueueOf(*this).isCopyCleared = true;
  ShowQueue();
}

// False means only that the player cannot pay. The other refusals return true, as does success, so
// a caller cannot take true as proof that a unit was queued.
bool BuildingInfo::MakeCorps(int baseId, int needPlayerLevel) {
  if (!Util::CheckPlayerLv(needPlayerLevel)) return true;
  const CorpsRow* const corps = CorpsAttribute::GetCorpsData(baseId);
  if (const std::optional<PromptType> refusal = Refusal(*this, corps)) {
    ShowPrompt(*refusal);
    return true;
  }
  const auto [currency, price] = corps->NeedResource;
  const Int2 cost{currency, Reduced(PASSIVEBUFF_TYPE::CORPS_OUT_MONEY, price)};
  if (!Util::CheckItem(cost)) return false;

  // The queue's edits go to the server with the record, so the charge is the server's.
  Record(Call("MakeCorps", baseId), false, [cost, baseId] {
    Pay(cost);
    ++Store<Army>().troops[baseId].making;
  });
  std::deque<Recruit>& recruits = QueueOf(*this).recruits;
  recruits.push_back(
      {baseId, cost, AfterTimeBonus(*this, corps->Population * Rules().secondsPerPopulation)});
  // A size of 1 after the push means that the queue was empty, so the new unit is the first and
  // its countdown must start.
  Reschedule(BuildStore::GetBuildInfoById(BuildId), recruits.size() == 1);
  return true;
}

void BuildingInfo::AddCorps(int baseId) { MakeCorps(baseId, 0); }

void BuildingInfo::DeleteCorps(int baseId) {
  std::deque<Recruit>& recruits = QueueOf(*this).recruits;
  // Searched from the back, so the unit queued last goes first and the one in production is
  // touched only if it is the last of its kind.
  const auto last = std::ranges::find(recruits.rbegin(), recruits.rend(), baseId, &Recruit::baseId);
  if (last == recruits.rend()) return;

  const bool wasFirst = std::next(last) == recruits.rend();
  // The payment is copied into the handler because the recruit itself is erased below.
  Record(Call("DeleteCorps", baseId), false, [paid = last->paid, baseId] {
    if (!TABLE::IsInvalid(paid)) AddItem(paid.field1, paid.field2);
    --Store<Army>().troops[baseId].making;
  });
  // The base of a reverse iterator lies one place behind its element, so it takes a step further
  // to erase the unit that was found.
  recruits.erase(std::next(last).base());
  // If the first unit was taken out, the next one starts with its full time; otherwise only the
  // total is worked out again.
  Reschedule(BuildStore::GetBuildInfoById(BuildId), wasFirst);
}

int BuildingInfo::GetNumber(int baseId) const {
  const TrainingQueue& queue = QueueOf(*this);
  if (queue.isCopyCleared) return 0;
  return static_cast<int>(std::ranges::count(queue.recruits, baseId, &Recruit::baseId));
}

int BuildingInfo::OperateNumber() const {
  const TrainingQueue& queue = QueueOf(*this);
  return queue.isCopyCleared ? 0 : static_cast<int>(queue.recruits.size());
}

}  // namespace drossmere
