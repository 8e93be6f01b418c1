#pragma once

#include "host/stores/LegionWarAttribute.h"

namespace drossmere::headless {

/// Moves the war to a phase, as the server does when the last one ends.
void MoveWarTo(WarPhase phase);

}  // namespace drossmere::headless
