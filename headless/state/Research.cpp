/*
 * Finds a tech's row for its current and its next level by adding the player's level, kept in
 * Techs, to the tech's id.
 */
#include "headless/state/Research.h"

#include "headless/state/Loader.h"
#include "host/stores/TechAttribute.h"

namespace drossmere {

namespace headless {

void LoadResearch(Loader& load) {
  load.Table<TechLevelRow>("TableTech");
  load.Player<Techs>("Techs");
}

}  // namespace headless

using namespace headless;

int TechAttribute::GetTechLevel(int techId) {
  const auto& levels = Store<Techs>().levels;
  const auto found = levels.find(techId);
  return found == levels.end() ? 0 : found->second;
}

// Ids must lie further apart than the highest level, or the rows of two techs would meet.
const TechLevelRow* TechAttribute::GetTechData(int techId) {
  return Store<ConfigTable<TechLevelRow>>().GetElement(techId + GetTechLevel(techId));
}

// A tech with id 1200 at level 3 has its current row at 1203 and its next at 1204.
const TechLevelRow* TechAttribute::GetNextTechData(int techId) {
  return Store<ConfigTable<TechLevelRow>>().GetElement(techId + GetTechLevel(techId) + 1);
}

}  // namespace drossmere
