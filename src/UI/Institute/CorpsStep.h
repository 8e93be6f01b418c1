#pragma once

#include "Config/Research.h"
#include "host/tables/Units.h"

// The step from a corps row to the next, be it a level-up or an advance.

namespace drossmere {

bool IsAdvanceStep(const CorpsRow& corps);
ResearchNeeds StepNeeds(const CorpsRow& corps);
int StepCrystals(const CorpsRow& corps);
double StepSeconds(const CorpsRow& corps, const BuildingInfo& institute);

/// The price of training one unit, which the windows compare before and after the step.
int TrainingCost(const CorpsRow& corps);

/// Colours the name of a type that has advanced, and the background of one that has or is about to.
void ShowAdvanceColors(Label name, Sprite background, int baseId, const CorpsRow& corps);

/// Asks for the step, and closes the window that confirmed it and the list below.
void StartStep(int buildId, int baseId, Object window);

}  // namespace drossmere
