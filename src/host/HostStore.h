#pragma once

#include "host/Instances.h"

namespace drossmere {

/// What the host keeps for the run: one of each store and table.
Instances& HostInstances();

/// Makes a type one of the host's stores, the one that `T::Instance()` reaches:
/// `struct ChatAttribute : HostStore<ChatAttribute>`.
template <class T>
struct HostStore {
  static T& Instance() { return HostInstances().Get<T>(); }
};

}  // namespace drossmere
