#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Config/Screens.h"
#include "host/GameUI.h"

namespace drossmere {

/// How far the layer holds a screen key.
enum class ScreenState {
  Built,       ///< Its list names its components; an empty list binds nothing.
  LayoutOnly,  ///< A window of its layout alone, for which the window manager logs a missing list.
  Planned,     ///< Still to be built. A stand-in layout may open meanwhile, with no list.
};

/// One line of the screen table: a key, how its window is built and what is bound to its root.
struct ScreenLine {
  ScreenKey key;
  ScreenState state = ScreenState::Built;
  /// Absent for a planned key that has no layout yet.
  std::optional<WindowConfig> window;
  /// The components of a built screen, in binding order.
  std::vector<RegistryList::Entry> components;
};

/// The screen layer, as a host starts it. It owns every screen's component, so making a new one
/// after destroying the old is a fresh start. Only one may exist at a time.
class Layer {
 public:
  /// Runs the start-up steps. The host's services must be ready, and no screen open yet.
  Layer();

  /// Every screen key, once, in the order of the window configuration.
  static std::span<const ScreenLine> Table();
  /// Which components the window manager binds for each built key: a view of `Table()`.
  static std::span<const RegistryList> Registry();

 private:
  Screens m_Screens;
};

/// The layout and window flags of every key that can be opened: a view of `Layer::Table()`.
std::span<const WindowConfig> UIConfig();

}  // namespace drossmere
