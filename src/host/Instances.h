#pragma once

#include <memory>
#include <unordered_map>

namespace drossmere {

/// Owns one object of each type that it is asked for, made on first use.
class Instances {
 public:
  template <class T>
  std::shared_ptr<T> Share() {
    return std::static_pointer_cast<T>(Slot<T>());
  }

  template <class T>
  T& Get() {
    return *static_cast<T*>(Slot<T>().get());
  }

 private:
  /// Only its address matters, which differs for every type.
  template <class T>
  static constexpr char kTag = 0;

  template <class T>
  const std::shared_ptr<void>& Slot() {
    std::shared_ptr<void>& slot = m_ByType[&kTag<T>];
    if (!slot) slot = std::make_shared<T>();
    return slot;
  }

  std::unordered_map<const void*, std::shared_ptr<void>> m_ByType;
};

}  // namespace drossmere
