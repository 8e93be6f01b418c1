#pragma once

#include <string_view>

#include "host/Widgets.h"

namespace drossmere {

/// Green gains something, red gives something up.
enum class TipsButtonColor { Green, Red };

/// Adds an action button to a tips window's grid, and lays the grid out.
Object AddTipsButton(Grid grid, Object buttonTemplate, std::string_view name, std::string_view text,
                     TipsButtonColor color, Action onClick);

}  // namespace drossmere
