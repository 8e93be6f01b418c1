#pragma once

#include "host/Object.h"

namespace drossmere::QFGame {

/// Runs `action` that many frames from now.
void MainLooper(int frames, Action action);

}  // namespace drossmere::QFGame
