/*
 * Loads the legion's techs, ties each researched one to the table row of its level, and moves it
 * up a level when its countdown ends. Row indexes carry the levels: a branch lists a tech's first
 * row, and each level adds one to the index. The table and the branches must be loaded before the
 * player's records are resolved.
 */
#include "headless/state/LegionTech.h"

#include "headless/state/Loader.h"
#include "host/stores/DataLegion.h"
#include "host/tables/LegionTechs.h"

namespace drossmere {

namespace headless {

namespace {

// Indexes without a row are left out, so the result can be shorter than the list.
std::vector<const LegionTechRow*> RowsOf(const std::vector<int>& techs) {
  std::vector<const LegionTechRow*> rows;
  for (const int index : techs) {
    if (const LegionTechRow* row = TableManager::TableLegionTech().GetElement(index)) {
      rows.push_back(row);
    }
  }
  return rows;
}

}  // namespace

const LegionTechRow* FirstLevelOf(int techId) {
  const LegionTechBranches& branches = Store<LegionTechBranches>();
  for (const auto* branch : {&branches.notAttack, &branches.attack}) {
    for (const LegionTechRow* row : RowsOf(*branch)) {
      if (row->TechId == techId) return row;
    }
  }
  return nullptr;
}

void LoadLegionTech(Loader& load) {
  load.Table<LegionTechRow>("TableLegionTech");
  load.Table<PassiveBuffRow>("TablePassiveBuff");
  load.File<LegionTechBranches>("samples/LegionTech.json");
  load.Player<LegionTechs>("LegionTechs");
  for (const auto& entry : Store<LegionTechs>().researched) {
    const int techId = entry.first;
    const LegionTechRef& record = entry.second;
    const LegionTechRow* const first = FirstLevelOf(techId);
    // The level is an offset from the first row: with first row 40 and level 3, the record gets
    // row 43.
    record->Data =
        first ? TableManager::TableLegionTech().GetElement(first->index + record->Level) : nullptr;
    if (!record->Data) {
      throw DataError(Join("LegionTechs: tech ", techId, " has no row of level ", record->Level));
    }
    record->IsOver = record->TechTimeCallBack.IsOver();
    if (!record->IsOver) WatchLegionTech(techId, record);
  }
}

void WatchLegionTech(int techId, const LegionTechRef& record) {
  // The lambda keeps its own copy of the ref, since the parameter may be gone when the countdown
  // ends.
  Host().clock.WhenOver(record->TechTimeCallBack, [techId, record] {
    // A research already marked as over must not raise the level a second time.
    if (record->IsOver || !record->Data) return;
    // Without a row at the next index, the level stays, but the research still ends and the
    // listener is told.
    if (const LegionTechRow* next =
            TableManager::TableLegionTech().GetElement(record->Data->index + 1)) {
      record->Data = next;
      ++record->Level;
    }
    record->IsOver = true;
    record->TechTimeCallBack.Shutdown();
    if (const auto& listener = Store<LegionTechs>().onFinish) listener(techId);
  });
}

}  // namespace headless

using namespace headless;

std::vector<const LegionTechRow*> DataLegion::GetNotAttackTech() const {
  return RowsOf(Store<LegionTechBranches>().notAttack);
}

std::vector<const LegionTechRow*> DataLegion::GetAttackTech() const {
  return RowsOf(Store<LegionTechBranches>().attack);
}

LegionTechRef DataLegion::GetLegionTechData(int techIndex) const {
  const auto& researched = Store<LegionTechs>().researched;
  const auto found = researched.find(GetLegionTechBaseId(techIndex));
  return found == researched.end() ? nullptr : found->second;
}

int DataLegion::GetLegionTechBaseId(int techIndex) const {
  const LegionTechRow* const row = TableManager::TableLegionTech().GetElement(techIndex);
  return row ? row->TechId : kInvalidInt32;
}

}  // namespace drossmere
