#pragma once

#include <memory>

#include "host/Fields.h"
#include "host/TimeCallBack.h"
#include "host/tables/LegionTechs.h"

namespace drossmere {

/// A legion tech that has been researched, or whose first research runs.
struct LegionTechResearchInfo {
  const LegionTechRow* Data = nullptr;  ///< The row of its present level.
  int Level = 0;
  bool IsOver = true;  ///< No research of it runs.
  TimeCallBack TechTimeCallBack;
};
FIELDS(LegionTechResearchInfo, Level, TechTimeCallBack);

using LegionTechRef = std::shared_ptr<LegionTechResearchInfo>;

}  // namespace drossmere
