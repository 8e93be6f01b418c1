#pragma once

#include <span>

#include "Config/Screens.h"
#include "host/GameUI.h"

namespace drossmere {

/// The screen layer, as a host starts it. It owns every screen's component, so making a new one
/// after destroying the old is a fresh start. Only one may exist at a time.
class Layer {
 public:
  /// Runs the start-up steps. The host's services must be ready, and no screen open yet.
  Layer();

  /// Which components the window manager binds for each key of `UIConfig`.
  static std::span<const RegistryList> Registry();

 private:
  Screens m_Screens;
};

}  // namespace drossmere
