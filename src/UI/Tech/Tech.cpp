/*
 * Fills the tech window with one TechItem for each tech id in the building's level row.
 */
#include "UI/Tech/Tech.h"

#include "Config/Rows.h"
#include "UI/Tech/TechItem.h"

namespace drossmere {

void Tech::OnStart() { BindClick("Panel/WindowBg/Close", &Tech::OnClickClose); }

void Tech::Instantiate(const BuildingRef& buildInfo) {
  const BuildingLevelRow* level = buildInfo ? buildInfo->DataBase() : nullptr;
  if (!level || !Root()) return;

  const auto grid = Find<Grid>("Panel/techClip/Grid");
  grid.SetSorted(true);
  // The callback borrows buildInfo by reference, so FillGrid has to call it before this method
  // returns.
  FillGrid(grid, Find("Panel/techClip/techitem"), level->Tech, [&buildInfo](Object row, int id) {
    LuaManager::AddComponent<TechItem>(row)->Initialize(id, buildInfo);
  });
}

}  // namespace drossmere
