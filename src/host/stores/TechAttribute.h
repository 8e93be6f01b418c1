#pragma once

#include "host/tables/Techs.h"

/// The player's techs.
namespace drossmere::TechAttribute {

/// 0 until the tech is first researched.
int GetTechLevel(int techId);
/// The rows of that level and of the one above; null when the table has none.
const TechLevelRow* GetTechData(int techId);
const TechLevelRow* GetNextTechData(int techId);

}  // namespace drossmere::TechAttribute
