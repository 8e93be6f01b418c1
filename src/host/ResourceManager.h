#pragma once

#include <string_view>

#include "host/Widgets.h"

/// Makes objects. All but the first need a parent, so that none can outlive its screen; under a
/// parent that is gone nothing is made.
namespace drossmere::ResourceManager {

/// A layout outside the window manager, which stays for the whole run.
Object InstantiateGameObjectFromProg(std::string_view layout);
/// A layout or a model; an empty handle when there is no such model.
Object InstantiateGameObjectFromResource(std::string_view path, Object parent);
Sprite InstantiateSprite(std::string_view atlas, Object parent);
/// A label in the default font.
Label InstantiateLabel(Object parent);

}  // namespace drossmere::ResourceManager
