#include "headless/state/Player.h"

#include "Config/Amounts.h"
#include "headless/state/Loader.h"
#include "host/Common.h"
#include "host/stores/DataItem.h"
#include "host/stores/DataLegion.h"
#include "host/stores/DataPassiveBuff.h"
#include "host/tables/Intro.h"

namespace drossmere {

namespace headless {

static void Describe(Fields& in, ExpRow& row) {
  in("index", row.index)("exp", row.exp)("cp_reward", row.cp_reward);
}

static void Describe(Fields& in, RankRow& row) {
  in("index", row.index)("Name", row.Name)("Icon", row.Icon)("miaoshu", row.miaoshu);
  in("Exp", row.Exp)("mybuff", row.mybuff);
}

static void Describe(Fields& in, HeadRow& row) { in("index", row.index)("Head", row.Head); }

static void Describe(Fields& in, StoryRow& row) {
  in("index", row.index)("Page", row.Page)("Image", row.Image)("Text", row.Text);
  in("Depth", row.Depth)("StartPosition", row.StartPosition)("EndPosition", row.EndPosition);
  in("Time", row.Time)("Delay", row.Delay)("Type", row.Type);
}

void Describe(Fields& in, PlayerProfile& profile) {
  in("PlayerId", profile.PlayerId)("Name", profile.Name)("Level", profile.Level);
  in("Exp", profile.Exp)("Rank", profile.Rank)("Head", profile.Head)("HeadUrl", profile.HeadUrl);
  in("Country", profile.Country)("IsVip", profile.IsVip)("TotalFight", profile.TotalFight);
}

static void Describe(Fields& in, PlayerInfo& player) {
  Describe(in, static_cast<PlayerProfile&>(player));
  in("VipLevel", player.VipLevel)("Feat", player.Feat);
  in("FightingCount", player.FightingCount)("VictoryCount", player.VictoryCount);
  in("ShieldOverTimeCallBack", player.ShieldOverTimeCallBack);
  in("ExpandLandNumber", player.ExpandLandNumber);
  in("CurVipExp", player.CurVipExp)("MaxVipExp", player.MaxVipExp);
}

static void Describe(Fields& in, CounterState& counter) {
  in("count", counter.count)("max", counter.max);
}

static void Describe(Fields& in, Standing& standing) {
  in("counters", standing.counters)("buffs", standing.buffs);
}

static void Describe(Fields& in, DataLegion& legion) {
  in("LegionId", legion.LegionId)("Level", legion.Level)("LegionName", legion.LegionName);
}

void LoadPlayer(Loader& load) {
  load.Table<ExpRow>("TableExp");
  load.Table<RankRow>("TableRank");
  load.Table<HeadRow>("TableHead");
  load.Table<StoryRow>("TableStory");
  load.Player<PlayerInfo>("PlayerInfo");
  load.Player<Standing>("Standing");
  load.Player<DataLegion>("DataLegion");
}

CounterState& CounterOf(Counter counter) { return Store<Standing>().counters[counter]; }

void AnnounceStateChange() {
  if (const Action& listener = Store<Standing>().onStateChange) listener();
}

}  // namespace headless

using namespace headless;

const ConfigTable<ExpRow>& TableManager::TableExp() { return Store<ConfigTable<ExpRow>>(); }
const ConfigTable<RankRow>& TableManager::TableRank() { return Store<ConfigTable<RankRow>>(); }
const ConfigTable<HeadRow>& TableManager::TableHead() { return Store<ConfigTable<HeadRow>>(); }
const ConfigTable<StoryRow>& TableManager::TableStory() { return Store<ConfigTable<StoryRow>>(); }

const RankRow* Util::getRankData(int feat) {
  const RankRow* reached = nullptr;
  for (const RankRow& rank : TableManager::TableRank().Datas()) {
    reached = &rank;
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

PlayerInfo& PlayerInfo::Instance() { return Store<PlayerInfo>(); }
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
  return value - static_cast<int>(ScaleDown(value, Store<Standing>().buffs.at(type), 100));
}

bool DataPassiveBuff::IsHavePassiveBuffByType(PASSIVEBUFF_TYPE type) {
  return Store<Standing>().buffs.contains(type);
}

DataLegion& DataLegion::Instance() { return Store<DataLegion>(); }
LegionWarAttribute& LegionWarAttribute::Instance() { return Store<LegionWarAttribute>(); }

}  // namespace drossmere
