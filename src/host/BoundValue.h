#pragma once

#include <memory>

namespace drossmere {

/// A number of the host that labels follow, mostly a badge's. Copies are the same number.
class BoundValue {
 public:
  int Get() const { return *m_Value; }
  /// Redraws every label bound to the value.
  void Set(int value) const;

  bool operator==(const BoundValue&) const = default;

 private:
  std::shared_ptr<int> m_Value = std::make_shared<int>(0);
};

}  // namespace drossmere
