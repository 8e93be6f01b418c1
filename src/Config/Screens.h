#pragma once

#include <memory>
#include <optional>
#include <span>

#include "Config/ScreenKeys.h"
#include "host/GameUI.h"
#include "host/Instances.h"

namespace drossmere {

/// The components of the running layer's screens. There is one set at a time, which `Layer` owns.
class Screens : public Instances {
 public:
  explicit Screens(std::span<const RegistryList> registry);
  Screens(const Screens&) = delete;
  Screens& operator=(const Screens&) = delete;
  ~Screens();

  static Screens& Current();

  /// The one key whose list begins with the component that `component` shares.
  std::optional<ScreenKey> KeyHeadedBy(std::shared_ptr<Component> (*component)()) const;

 private:
  std::span<const RegistryList> m_Registry;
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

/// How a registry list names a component.
template <class T>
std::shared_ptr<Component> ShareComponent() {
  return Share<T>();
}

/// Opens the screen whose list begins with `T` and gives its component, to be filled:
/// `Open<Tech>().Instantiate(building)`. A component that heads no list opens nothing and is
/// logged as an error.
template <class T>
T& Open() {
  const std::optional<ScreenKey> key = Screens::Current().KeyHeadedBy(&ShareComponent<T>);
  if (key) GameUI::openUI(*key);
  return Get<T>();
}

}  // namespace drossmere
