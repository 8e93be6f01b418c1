#pragma once

#include <span>

#include "host/GameUI.h"

namespace drossmere {

/// The layout and window flags of every screen that can be opened.
std::span<const WindowConfig> UIConfig();

}  // namespace drossmere
