#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <vector>

#include "host/GameUI.h"

namespace drossmere::headless {

/// The window manager: which screens are open, in which order, and which of them take input.
class Windows {
 public:
  struct Window {
    const WindowConfig* config = nullptr;
    Object root;
    /// The frame of the `openUI` whose `OnShow` is still to come.
    std::optional<std::int64_t> openedOn;
  };

  Windows(std::span<const WindowConfig> configs, std::span<const RegistryList> registry)
      : m_Configs(configs), m_Registry(registry) {}

  void Open(ScreenKey key);
  void Close(Object root);
  /// As a change of scene does.
  void CloseAll();
  void RunShows();
  bool IsBusy() const;

  /// Empty while the screen is closed.
  Object RootOf(ScreenKey key) const;
  /// Null for a name that is no screen's key.
  const WindowConfig* ConfigOf(std::string_view name) const;
  std::span<const WindowConfig> Configs() const { return m_Configs; }
  /// From the bottom to the top.
  const std::vector<Window>& Stack() const { return m_Stack; }

  /// Builds a layout outside every window, to stay for the run.
  Object AddOverlay(std::string_view layout);
  void DestroyOverlays();
  /// The overlay that a camera puts above everything, if there is one.
  Object BlockingOverlay() const;

  /// The visible overlays and the open screens, from the top down.
  std::vector<Object> VisibleRoots() const;
  /// Those of them that nothing covers, from the top down.
  std::vector<Object> UsableRoots() const;
  bool IsUsable(Object root) const;
  /// Whether a forced click keeps input from this control of its own window.
  bool IsMasked(Object control) const;

  std::set<LoadingKind> loading;
  /// The next touch closes the top window.
  bool shielded = false;
  /// The field that has the caret.
  Object focus;
  /// A tutorial step's hold on the input. While its cover is visible, nothing below the cover's
  /// window takes any; if there is a box, nothing else in that window does either.
  struct Mask {
    Object box;
    Object cover;
  } mask;

 private:
  void BindComponents(ScreenKey key, Object root) const;
  /// The window of the mask; empty while its cover is not visible.
  Object MaskingRoot() const;

  std::span<const WindowConfig> m_Configs;
  std::span<const RegistryList> m_Registry;
  std::vector<Window> m_Stack;
  std::vector<Object> m_Overlays;
};

}  // namespace drossmere::headless
