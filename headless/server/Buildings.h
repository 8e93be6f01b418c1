#pragma once

#include "host/Object.h"
#include "host/stores/BuildStore.h"

namespace drossmere::headless {

/// Opens the action bar for a building, as a tap on it in the city does.
void SelectBuilding(const BuildingRef& building);

/// Gives the action bar the building's new state, if that building is the selected one.
void RefreshActionBar(const BuildingRef& building);

/// Runs a training or a research in a building, in place of any that runs there. `onDone` runs when
/// `MarkOverTimeCallBack` is over, or sooner on `FastFinished`.
void StartOperation(const BuildingRef& building, double seconds, Action onDone);
/// Ends the building's operation now, if it has one, and runs its `onDone`.
void FinishOperation(const BuildingRef& building);

/// For samples: selects the player's building of a type, first granting one if there is none.
BuildingRef SelectSampleBuilding(BUILDTYPE type);

}  // namespace drossmere::headless
