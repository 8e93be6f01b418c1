/*
 * Loads what the server runs for the player and answers which activities are open. Activities,
 * wheels and counts are read into the stores once, and the queries then look at the stored
 * activities and judge each by its timer at the moment of the call. Lookup of an activity's
 * entries goes through an index that is built on the first search.
 */
#include "headless/state/Events.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "headless/state/Loader.h"
#include "headless/state/Player.h"
#include "headless/state/Wheels.h"
#include "host/stores/ChangeAttribute.h"
#include "host/stores/ValueAttribute.h"
#include "host/tables/Activities.h"

namespace drossmere {

namespace headless {

void Describe(Fields& in, ActivityInfo::Entry& entry) {
  in("val1", entry.val1)("val2", entry.val2)("val3", entry.val3);
}

static void Describe(Fields& in, ActivityInfo& activity) {
  // The entries are gathered in a plain vector and handed over whole once they have been read.
  std::vector<ActivityInfo::Entry> values;
  in("ActiveID", activity.ActiveID)("IsGiftActivity", activity.IsGiftActivity);
  in("Title", activity.Title)("Button", activity.Button)("Context", activity.Context);
  in("Param1", activity.Param1)("Param2", activity.Param2);
  in("Timer", activity.Timer)("Values", values);
  activity.Values = std::move(values);
}

void Describe(Fields& in, HeroDetailInfo& hero) {
  in("playerName", hero.playerName)("heroTableId", hero.heroTableId)("star", hero.star);
  in("hp", hero.hp)("atk", hero.atk)("def", hero.def);
  in("intensify", hero.intensify)("equip", hero.equip)("medal", hero.medal);
}

void LoadEvents(Loader& load) {
  load.Player<Events>("Events");
  load.Table<RechargeActiveRow>("TableRechargeActive");
  load.File<Wheels>("samples/Wheels.json");
  load.Player<Wheels>("Wheels");
  // Must follow both readings of `Wheels`, so that the day's figure is copied from the turns
  // finally loaded.
  Store<Wheels>().luckyTurnsOfADay = Store<Wheels>().luckyTurns;
  load.Player<ValueAttribute>("ValueAttribute");
  load.File<Neighbour>("samples/Neighbour.json");
}

}  // namespace headless

using namespace headless;

const ActivityInfo::Entry* ActivityInfo::Entries::Find(int goodsId) const {
  // Built on the first search, so the entries must not change afterwards without the index being
  // emptied.
  if (m_Index.empty() && !m_Entries.empty()) {
    m_Index.reserve(m_Entries.size());
    for (std::size_t place = 0; place < m_Entries.size(); ++place) {
      // The first entry with an id wins: for ids 5, 7, 5 the index holds 5 at place 0 and 7 at
      // place 1.
      m_Index.try_emplace(m_Entries[place].val1, place);
    }
  }
  const auto found = m_Index.find(goodsId);
  return found == m_Index.end() ? nullptr : &m_Entries[found->second];
}

bool ActivityAttribute::IsHaveActivity() {
  const auto& activities = Store<Events>().activities;
  return std::any_of(activities.begin(), activities.end(),
                     [](const ActivityInfo& activity) { return !activity.Timer.IsOver(); });
}

const ActivityInfo* ActivityAttribute::GetInfo(ACTIVETYPE type) {
  for (const ActivityInfo& activity : Store<Events>().activities) {
    // The pointer leads into the store and holds only while the list of activities is unchanged.
    if (activity.ActiveID == type && !activity.Timer.IsOver()) return &activity;
  }
  return nullptr;
}

std::vector<ActivityInfo> ActivityAttribute::SortInfo() {
  std::vector<ActivityInfo> running;
  for (const ActivityInfo& activity : Store<Events>().activities) {
    // Copies the running activities in their stored order; no sorting by another key takes place.
    if (!activity.Timer.IsOver()) running.push_back(activity);
  }
  return running;
}

ActiveAttribute& ActiveAttribute::Instance() { return Store<Events>().rebate; }

bool ActiveAttribute::IsOpenActive() { return Store<Events>().rebateIsOpen; }

}  // namespace drossmere
