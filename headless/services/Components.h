#pragma once

#include <memory>
#include <vector>

#include "host/Component.h"

namespace drossmere::headless {

/// Binds components to objects and runs their hooks.
class Components {
 public:
  void Bind(std::shared_ptr<Component> component, Object object);
  /// Runs a hook of every component on an object, for as long as the object exists.
  static void RunHook(Object object, void (*hook)(Component&));
  /// Runs the per-frame hooks of the components that have any.
  void Step();
  /// Whether a component on a visible object has per-frame hooks to run.
  bool RunsNextFrame() const;

 private:
  struct Bound {
    std::weak_ptr<Component> component;
    Object object;
  };

  std::vector<Bound> m_PerFrame;
};

}  // namespace drossmere::headless
