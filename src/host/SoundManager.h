#pragma once

#include <string_view>

#include "host/HostStore.h"

namespace drossmere {

struct SoundManager : HostStore<SoundManager> {
  static void PlaySound(std::string_view resource, double delaySeconds = 0, double volume = 1);

  /// From 0 to 1. A change takes effect at once, and the host stores it.
  double MusicVolume = 1;
  double SoundVolume = 1;
};

}  // namespace drossmere
