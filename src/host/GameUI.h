#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "host/Object.h"

namespace drossmere {

class Component;

/// Names a screen. The keys are the constants of Config/ScreenKeys.h.
struct ScreenKey {
  std::string_view name;

  bool operator==(const ScreenKey&) const = default;
};

/// How the window manager builds a screen.
struct WindowConfig {
  ScreenKey key = {};
  std::string_view Resource;  ///< The layout.
  bool Cover = true;          ///< Drawn over the screens opened before it.
  int Space = 50;             ///< The drawing depth kept free in front of it.
  int ShowEffect = 1;         ///< 0 for none.
  bool BlackBack = true;      ///< A backdrop darkens what lies below and takes its input.
  bool CannotClose = false;   ///< A tap on the backdrop does not close the window.
  std::optional<bool> CanMainAnim = std::nullopt;  ///< Whether the hub animates out of its way.
};

/// The components that the window manager binds to a screen's root, in order.
struct RegistryList {
  struct Entry {
    /// The layer's one instance; null when the list names a component that does not exist.
    std::shared_ptr<Component> (*component)() = nullptr;
    std::string_view missingName = {};
  };

  ScreenKey key;
  std::vector<Entry> components;
};

enum class LoadingKind { PvpMatching = 2, CreatingPlayer = 5 };

/// The window manager.
namespace GameUI {

/// Builds the screen and runs every `OnStart` before returning. `OnShow` follows on the next frame,
/// after any call that the opener deferred by one. An open screen is raised and shown again.
void openUI(ScreenKey key);
/// Runs `OnHide` and destroys the screen's objects. A screen that is not open is left alone.
void closeUI(ScreenKey key);
void closeUI(Object root);
/// Closes without the closing effect.
void closeUIImmediate(ScreenKey key);

/// The parent for what a screen puts into the scene rather than into its window. It lives as long
/// as this opening of the screen.
Object GetSceneRoot(Object root);

/// Where a widget of any screen is, as an overlay's local position.
Vector3 GetOffice(Object widget);
/// Where a point of the scene appears on the screen.
Vector3 WorldToScreenPoint(Vector3 position);

/// A loading mark takes all input until it is hidden.
void ShowLoading(LoadingKind kind);
void HideLoading(LoadingKind kind);
/// The next touch closes the topmost window and does nothing else.
void OpenShield();

}  // namespace GameUI

}  // namespace drossmere
