#pragma once

#include <string>

#include "host/Component.h"
#include "host/stores/DataItem.h"

namespace drossmere {

/// A cell of the equipment window's grids, strengthen or split. What a tap does is its tab's.
class GearCell : public Component {
 public:
  const ItemRef& Item() const { return m_ItemInfo; }

  /// A cell that stands on its own, outside a sorted grid, keeps its name.
  bool m_KeepsName = false;

 protected:
  void OnStart() override;
  /// Clears the cell, its tick and its glow, and names it to sort last.
  void ShowEmpty();
  /// Shows an item on its quality's colour, named `name`; the amount shows when `amount` is set.
  void ShowItem(const ItemRef& info, const std::string& name, bool showAmount);

  ItemRef m_ItemInfo;
  Object m_Item;
  Label m_Number;
  Object m_Free;  ///< Shown while the cell is empty.
};

}  // namespace drossmere
