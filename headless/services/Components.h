#pragma once

#include <cstdint>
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
  /// Objects at or below `object` may be visible now. A component on a hidden object waits for
  /// this, so that a frame does not look over the hidden ones again.
  void MayHaveAppeared(Object object) {
    if (!m_Waiting.empty() && object.GetActive()) m_Appeared.push_back(object);
  }

 private:
  struct Bound {
    std::weak_ptr<Component> component;
    Object object;
    std::uint64_t order = 0;  ///< Of binding, which is the order the hooks run in.
  };

  /// Takes back, in their places, the waiting components that what appeared shows. Those before
  /// `next` move it on.
  void Wake(std::size_t& next, std::size_t& count);
  void Wait(const Bound& bound);
  /// Forgets a few of the objects in `m_Waiting` that nothing waits on any more.
  void Sweep(int objects);

  std::vector<Bound> m_PerFrame;
  std::uint64_t m_Bound = 0;
  /// The objects that components wait on, and some that they waited on: those that have gone or
  /// shown since go a few at a time.
  std::vector<Object> m_Waiting;
  std::size_t m_Swept = 0;
  std::vector<Object> m_Appeared;
};

}  // namespace drossmere::headless
