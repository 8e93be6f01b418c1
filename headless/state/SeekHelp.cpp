/*
 * Fills the help lists and counters that the screens show from the player's LegionHelp, and runs
 * the numbered clocks. StartClock starts a countdown and has the host wait for its end,
 * AddClockFunction registers listeners, and RunClockListeners calls those of the clock that ended.
 * They share the Clocks store, where an id stays in `watched` from the start of its clock to its
 * end, so that a restart adds no second wait.
 */
#include "headless/state/SeekHelp.h"

#include <algorithm>
#include <utility>

#include "headless/state/Loader.h"
#include "headless/state/Units.h"
#include "host/Common.h"
#include "host/Util.h"
#include "host/stores/BuildStore.h"
#include "host/stores/ClockAttribute.h"
#include "host/stores/CorpsAttribute.h"
#include "host/stores/DataLegion.h"
#include "host/stores/ValueAttribute.h"

namespace drossmere {

namespace headless {

namespace {

void RunClockListeners(int clockId) {
  Clocks& clocks = Store<Clocks>();
  // This comes before the calls: a listener that starts the same clock again would otherwise find
  // it still watched, and no new wait would be set up.
  std::erase(clocks.watched, clockId);
  std::erase_if(clocks.listeners, [](const Clocks::Listener& listener) { return !listener.owner; });
  // A listener may register again while it runs.
  std::vector<Action> due;
  for (const Clocks::Listener& listener : clocks.listeners) {
    if (listener.clockId == clockId) due.push_back(listener.onEnd);
  }
  // Listeners stay registered after the call, so a clock that is started again will tell them
  // again.
  for (const Action& onEnd : due) onEnd();
}

void DeleteRequest(HelpRequests& requests, int id) {
  std::erase_if(requests, [id](const HelpRequestRef& request) { return request->id == id; });
}

}  // namespace

void LoadSeekHelp(Loader& load) {
  load.Player<LegionHelp>("LegionHelp");
  const LegionHelp& help = Store<LegionHelp>();
  DataSeekHelp& shown = Store<DataSeekHelp>();
  // The shown lists are separate from those in LegionHelp, so deleting or clearing a request there
  // leaves LegionHelp's lists as they were.
  shown.SeekHelpList = help.speedUps;
  shown.MoneyAssist = help.coins;
  shown.CorpsAssist = help.troops;
  // CoinsForAll reads coinsPerHelp from the LegionHelp store, which is why that is loaded first.
  shown.AllAssistMoneyNum = CoinsForAll(help.coins);
  const ValueAttribute& values = ValueAttribute::Instance();
  values.SeekSpeed.Set(static_cast<int>(help.speedUps.size()));
  values.SeekMoney.Set(static_cast<int>(help.coins.size()));
  values.SeekCorps.Set(static_cast<int>(help.troops.size()));
  // No cooldown runs at the start.
  const int mayAsk = DataLegion::Instance().InLegion() ? 1 : 0;
  // Membership is looked up once, here, so DataLegion must know it before this runs.
  values.SeekMoneyBtn.Set(mayAsk);
  values.m_SeekCorpsBtn.Set(mayAsk);
}

std::int64_t CoinsForAll(const HelpRequests& coins) {
  // The count is widened before the multiplication, so the product is formed in 64 bits. Three
  // requests at 2000 coins take 6000.
  return static_cast<std::int64_t>(coins.size()) * Store<LegionHelp>().coinsPerHelp;
}

const TimeCallBack& StartClock(int clockId, double seconds) {
  Clocks& clocks = Store<Clocks>();
  // The first use of an id creates its countdown. References into a std::map survive later
  // insertions, so this one stays good when other clocks are added.
  const TimeCallBack& countdown = clocks.countdowns[clockId];
  countdown.Start(seconds);
  // A clock that is restarted while it runs is still watched; a second wait would run its
  // listeners twice.
  if (std::find(clocks.watched.begin(), clocks.watched.end(), clockId) == clocks.watched.end()) {
    clocks.watched.push_back(clockId);
    Host().clock.WhenOver(countdown, [clockId] { RunClockListeners(clockId); });
  }
  return countdown;
}

int WaitingHelpRequests() {
  const DataSeekHelp& help = DataSeekHelp::Instance();
  return static_cast<int>(help.SeekHelpList.size() + help.MoneyAssist.size() +
                          help.CorpsAssist.size());
}

}  // namespace headless

using namespace headless;

// These change the lists alone; the counters that LoadSeekHelp set in ValueAttribute are not
// touched. An unknown id removes nothing.
void DataSeekHelp::DelList(int id) { DeleteRequest(SeekHelpList, id); }
void DataSeekHelp::DelList_MoneyAssist(int id) { DeleteRequest(MoneyAssist, id); }
void DataSeekHelp::DelList_CorpsAssist(int id) { DeleteRequest(CorpsAssist, id); }
void DataSeekHelp::ClearList() { SeekHelpList.clear(); }
void DataSeekHelp::ClearList_MoneyAssist() { MoneyAssist.clear(); }
void DataSeekHelp::ClearList_CorpsAssist() { CorpsAssist.clear(); }

int DataLegion::GetMaxMoneyAssist() const { return Store<LegionHelp>().maxMoneyAssist; }
int DataLegion::GetMaxCorpsAssist() const { return Store<LegionHelp>().maxCorpsAssist; }

// Returns null for a clock that was neither started nor bound to a label; the lookup does not
// create one.
const TimeCallBack* ClockAttribute::GetTimeCallBack(int clockId) {
  const auto& countdowns = Store<Clocks>().countdowns;
  const auto found = countdowns.find(clockId);
  return found == countdowns.end() ? nullptr : &found->second;
}

void ClockAttribute::RelevanceLabelAndClock(Label label, int clockId, COUNT_DOWN_TYPE style,
                                            const std::string& overText) {
  // Creates the countdown if need be, so a label can be bound before StartClock runs and will
  // share the same countdown.
  Util::SetCountDown(label, Store<Clocks>().countdowns[clockId], style, overText);
}

void ClockAttribute::AddClockFunction(int clockId, Object owner, Action onEnd) {
  auto& listeners = Store<Clocks>().listeners;
  // An owner has one listener per clock: registering again replaces the old one, so reopening a
  // screen does not make it hear the end twice. Listeners whose owner is gone are dropped on the
  // way.
  std::erase_if(listeners, [&](const Clocks::Listener& listener) {
    return !listener.owner || (listener.clockId == clockId && listener.owner == owner);
  });
  listeners.push_back({clockId, owner, std::move(onEnd)});
}

std::map<int, const CorpsRow*> BuildStore::CanMarkCorpsList() {
  std::map<int, const CorpsRow*> types;
  // A type is listed because the army has an entry for it; the size of the troop is not looked at.
  // Types without base data are left out.
  for (const auto& [baseId, troop] : Store<Army>().troops) {
    if (const CorpsRow* const base = CorpsAttribute::GetBaseData(baseId))
      types.emplace(baseId, base);
  }
  return types;
}

}  // namespace drossmere
