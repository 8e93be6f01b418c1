#pragma once

#include "UI/Equip/GearCell.h"

namespace drossmere {

/// A cell of the split tab: in its bag, or in the list of what is to be split.
class SplitItem final : public GearCell {
 public:
  enum class Kind { Material = 0, Bag = 1, Entry = 2 };

  /// Shows an item, or empties the cell without one. Debris in the bag shows its count left.
  void Init(const ItemRef& info, Kind kind);
  /// Shows a different count of the debris that the bag cell holds; at 0 the cell empties.
  void SetDebrisNum(int count);
  bool IsDebris() const;

  Kind m_Type = Kind::Bag;
  int m_DebrisNum = 0;
};

}  // namespace drossmere
