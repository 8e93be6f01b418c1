#pragma once

#include "host/Object.h"

namespace drossmere {

/// The camera that the player pans over a scene.
struct GameTouch {
  static GameTouch& Instance();

  /// Brings an object of the scene into view, gliding or at once.
  static void CityLookAt(Object object, bool glide);

  bool Moved = false;  ///< The last touch dragged the scene.
};

}  // namespace drossmere
