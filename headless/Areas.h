#pragma once

#include <span>

namespace drossmere::headless {

class Loader;
class Catalogue;

// Every area of the host's game, one line each: the function that loads its tables and stores,
// defined beside them in state/, and the one that gives the console its samples and host events,
// defined beside its answers in server/; `LoadNothing` or `AddNothing` for a side that it lacks.
// Settings and rules load first, as any later area may read them, and each area after those whose
// tables it checks. The console lists host events in this order too.
#define DROSSMERE_AREAS(AREA)          \
  AREA(LoadSettings, AddNothing)       \
  AREA(LoadGates, AddNothing)          \
  AREA(LoadRules, AddNothing)          \
  AREA(LoadPlayer, AddNothing)         \
  AREA(LoadItems, AddNothing)          \
  AREA(LoadEquipment, AddNothing)      \
  AREA(LoadUnits, AddNothing)          \
  AREA(LoadPlanes, AddNothing)         \
  AREA(LoadDrops, AddNothing)          \
  AREA(LoadCity, AddNothing)           \
  AREA(LoadEvents, AddNothing)         \
  AREA(LoadNothing, AddLogin)          \
  AREA(LoadNothing, AddBuildings)      \
  AREA(LoadNothing, AddHub)            \
  AREA(LoadNothing, AddTips)           \
  AREA(LoadNothing, AddGuide)          \
  AREA(LoadShell, AddShell)            \
  AREA(LoadShop, AddShop)              \
  AREA(LoadNothing, AddTroops)         \
  AREA(LoadResearch, AddResearch)      \
  AREA(LoadBattle, AddBattle)          \
  AREA(LoadCampaign, AddCampaign)      \
  AREA(LoadLadder, AddLadder)          \
  AREA(LoadRaids, AddRaids)            \
  AREA(LoadRewards, AddRewards)        \
  AREA(LoadMedals, AddMedals)          \
  AREA(LoadNothing, AddActivities)     \
  AREA(LoadInbox, AddInbox)            \
  AREA(LoadHeroes, AddHeroes)          \
  AREA(LoadTasks, AddTasks)            \
  AREA(LoadPrivileges, AddPrivileges)  \
  AREA(LoadChat, AddChat)              \
  AREA(LoadRankings, AddRankings)      \
  AREA(LoadNothing, AddEquip)          \
  AREA(LoadLegionWar, AddLegionWar)    \
  AREA(LoadSeekHelp, AddSeekHelp)      \
  AREA(LoadNothing, AddLegionWarBuild) \
  AREA(LoadLegion, AddLegionHub)       \
  AREA(LoadLegionBoss, AddLegionBoss)  \
  AREA(LoadLegionJoin, AddLegionJoin)  \
  AREA(LoadLegionShop, AddLegionShop)  \
  AREA(LoadLegionTech, AddLegionTech)

#define DROSSMERE_DECLARE_AREA_(load, add) \
  void load(Loader& loader);               \
  void add(Catalogue& catalogue);
DROSSMERE_AREAS(DROSSMERE_DECLARE_AREA_)
#undef DROSSMERE_DECLARE_AREA_

/// An area's two sides, as the list above gives them.
struct Area {
  void (*load)(Loader&);
  void (*add)(Catalogue&);
};

/// Every area, in the order of the list.
std::span<const Area> Areas();

}  // namespace drossmere::headless
