/*
 * Loads the player's profile and standing, and answers questions about rank, currencies, counters
 * and buffs. Currencies are read from the items and stamina from a counter, so PlayerInfo keeps no
 * second copy that could drift. Counters and buffs live in the one Standing store.
 */
#include "headless/state/Player.h"

#include "Config/Amounts.h"
#include "headless/state/Loader.h"
#include "host/Common.h"
#include "host/stores/DataItem.h"
#include "host/stores/DataPassiveBuff.h"
#include "host/tables/Intro.h"

namespace drossmere {

namespace headless {

void Describe(Fields& in, PlayerProfile& profile) {
  in("PlayerId", profile.PlayerId)("Name", profile.Name)("Level", profile.Level);
  in("Exp", profile.Exp)("Rank", profile.Rank)("Head", profile.Head)("HeadUrl", profile.HeadUrl);
  in("Country", profile.Country)("IsVip", profile.IsVip)("TotalFight", profile.TotalFight);
}

static void Describe(Fields& in, PlayerInfo& player) {
  // The cast picks the profile's overload; without it this function would call itself without end.
  Describe(in, static_cast<PlayerProfile&>(player));
  in.Listed(player);
}

void LoadPlayer(Loader& load) {
  load.Table<ExpRow>("TableExp");
  load.Table<RankRow>("TableRank");
  load.Table<HeadRow>("TableHead");
  load.Table<StoryRow>("TableStory");
  load.Player<PlayerInfo>("PlayerInfo");
  load.Player<Standing>("Standing");
}

// A counter that isn't listed is created here with zero count and zero max, so even reading one
// adds an entry.
CounterState& CounterOf(Counter counter) { return Store<Standing>().counters[counter]; }

void AnnounceStateChange() {
  if (const Action& listener = Store<Standing>().onStateChange) listener();
}

}  // namespace headless

using namespace headless;

const RankRow* Util::getRankData(int feat) {
  const RankRow* reached = nullptr;
  for (const RankRow& rank : TableManager::TableRank().Datas()) {
    reached = &rank;
    // Stops at the first rank whose Exp is still above the feat, or whose Exp is unset. With
    // limits 100 and 300, a feat of 100 gives the second rank. A feat beyond all limits gives the
    // last row, and an empty table gives null. The rows must be in rising order.
    if (rank.Exp == kInvalidInt32 || feat < rank.Exp) break;
  }
  return reached;
}

const ExpRow* PlayerProfile::LevelData() const {
  return TableManager::TableExp().GetElement(Level);
}
const RankRow* PlayerProfile::RankData() const {
  return TableManager::TableRank().GetElement(Rank);
}

int PlayerInfo::Money() const { return DataItem::GetItemCount(ITEM_ID::MONEY); }
int PlayerInfo::Gold() const { return DataItem::GetItemCount(ITEM_ID::GOLD); }
int PlayerInfo::Rare() const { return DataItem::GetItemCount(ITEM_ID::RARE); }
int PlayerInfo::Cp() const { return DataCountInfo::getCount(Counter::Stamina); }

bool DataStore::CanUsed() { return Store<Standing>().arrived; }

int DataCountInfo::getCount(Counter counter) { return CounterOf(counter).count; }
int DataCountInfo::getMaxCount(Counter counter) { return CounterOf(counter).max; }

int DataPassiveBuff::GetPassiveBuffValueMinus(PASSIVEBUFF_TYPE type, int value) {
  if (value == kInvalidInt32) Host().journal.Fault("an unset cell was given to a passive buff");
  if (!IsHavePassiveBuffByType(type)) return value;
  // The buff is a percent taken off: 200 with a buff of 25 becomes 150. The check above matters,
  // as at() throws for a type that isn't listed.
  return value - static_cast<int>(ScaleDown(value, Store<Standing>().buffs.at(type), 100));
}

bool DataPassiveBuff::IsHavePassiveBuffByType(PASSIVEBUFF_TYPE type) {
  return Store<Standing>().buffs.contains(type);
}

}  // namespace drossmere
