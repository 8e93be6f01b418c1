#pragma once

#include <functional>
#include <map>
#include <vector>

#include "host/Fields.h"
#include "host/stores/LegionTechResearchInfo.h"

namespace drossmere::headless {

/// The techs of the two branches, as the rows of their first level, in the order to show them.
struct LegionTechBranches {
  std::vector<int> notAttack;
  std::vector<int> attack;
};
FIELDS(LegionTechBranches, notAttack, attack);

/// The legion's researched techs, by the tech's id.
struct LegionTechs {
  std::map<int, LegionTechRef> researched;
  std::function<void(int techId)> onFinish;  ///< Told when a research has ended.
};
FIELDS(LegionTechs, researched);

/// The row of a tech's first level, which a branch lists; null for a tech of neither branch.
const LegionTechRow* FirstLevelOf(int techId);

/// Waits for the end of the tech's running research, at which the tech stands at its next level.
void WatchLegionTech(int techId, const LegionTechRef& record);

}  // namespace drossmere::headless
