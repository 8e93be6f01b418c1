#pragma once

#include "UI/Equip/GearCell.h"

namespace drossmere {

/// A cell of the strengthen tab.
class IntensifyItem final : public GearCell {
 public:
  enum class Kind { Material = 0, Bag = 1, Worn = 2 };

  /// Shows an item, or empties the cell without one.
  void Init(const ItemRef& info, Kind kind);
  /// Whether a tap selects the cell's piece.
  bool IsPiece() const { return m_ItemInfo && m_Type != Kind::Material; }

  Kind m_Type = Kind::Bag;
};

/// From player level 10 the strengthen bag puts worn pieces first.
inline constexpr int kWornFirstLevel = 10;

}  // namespace drossmere
