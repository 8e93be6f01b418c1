#pragma once

#include "host/stores/LegionWarAttribute.h"

namespace drossmere::headless {

/// Moves the war to a phase, as the server does when the last one ends.
void MoveWarTo(WarPhase phase);

/// Tells the war map, if it is open, that the war's state has changed.
void RefreshWarMap();

}  // namespace drossmere::headless
