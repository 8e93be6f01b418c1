#pragma once

#include <memory>
#include <vector>

#include "UI/ItemBag/SingleItem.h"
#include "host/Component.h"

namespace drossmere {

/// The player's items, a cell each, in the order that the host tidies them.
class ItemBag final : public Component {
 private:
  void OnStart() override;
  void OnShow() override;
  void AddCell();
  /// Scrolling is only needed once the cells do not fit.
  void FitPanel();

  /// In the order of the grid; cells are added and never taken away.
  std::vector<std::shared_ptr<SingleItem>> m_Items;
  ScrollPanel m_Panel;
  Grid m_Grid;
  Object m_Template;
};

}  // namespace drossmere
