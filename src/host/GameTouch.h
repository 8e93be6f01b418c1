#pragma once

#include "host/HostStore.h"
#include "host/Object.h"

namespace drossmere {

/// The camera that the player pans over a scene.
struct GameTouch : HostStore<GameTouch> {
  /// Brings an object of the scene into view, gliding or at once.
  static void CityLookAt(Object object, bool glide);

  bool Moved = false;  ///< The last touch dragged the scene.
};

}  // namespace drossmere
