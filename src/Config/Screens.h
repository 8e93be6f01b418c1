#pragma once

#include <memory>

#include "Config/Instances.h"
#include "Config/ScreenKeys.h"
#include "host/GameUI.h"

namespace drossmere {

/// The components of the running layer's screens. There is one set at a time, which `Layer` owns.
class Screens : public Instances {
 public:
  Screens();
  Screens(const Screens&) = delete;
  Screens& operator=(const Screens&) = delete;
  ~Screens();

  static Screens& Current();
};

/// A screen's one component, whether the screen is open or not.
template <class T>
T& Get() {
  return Screens::Current().Get<T>();
}

/// The same, for binding it to an object.
template <class T>
std::shared_ptr<T> Share() {
  return Screens::Current().Share<T>();
}

/// Opens a screen and gives its component, to be filled:
/// `Open<Tech>(UI_TECH).Instantiate(building)`.
template <class T>
T& Open(ScreenKey key) {
  GameUI::openUI(key);
  return Get<T>();
}

}  // namespace drossmere
