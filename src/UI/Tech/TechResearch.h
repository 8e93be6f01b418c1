#pragma once

#include "Config/Research.h"
#include "host/tables/Techs.h"

// The research from a tech's row to the next.

namespace drossmere {

ResearchNeeds TechNeeds(const TechLevelRow& tech);
/// Only the building shortens it; no passive buff does.
double TechSeconds(const TechLevelRow& tech, const BuildingInfo& building);

}  // namespace drossmere
