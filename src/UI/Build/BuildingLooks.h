#pragma once

#include <string_view>

#include "host/Widgets.h"
#include "host/tables/Buildings.h"

// How the building windows picture a building.

namespace drossmere {

/// Puts a building's model under `parent`; an empty handle when it does not load.
Object AddBuildingModel(Object parent, BUILDTYPE type, std::string_view file);

/// Refills a grid with a wall's six posts. The sprite at `iconPath` of a post shows its defenders,
/// and is hidden on an empty one.
void ShowWallPosts(Grid grid, Object postTemplate, std::string_view iconPath,
                   const WallLayoutRow& layout);

}  // namespace drossmere
