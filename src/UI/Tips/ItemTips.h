#pragma once

#include <string_view>

#include "host/Component.h"
#include "host/stores/DataItem.h"

namespace drossmere {

/// Describes an item or one of the shop's goods, and lets the player use an item that they own.
class ItemTips final : public Component {
 public:
  /// What the window shows of anything.
  struct Commodity {
    std::string_view Name;
    std::string_view Description;
    std::string_view Image;
  };

  void Init(const ItemRef& item);
  // These two only describe: they leave no button.
  void InitByData(const ItemRow& row);
  void InitByCommodity(const Commodity& goods);
  void ClearGrid();

 private:
  void OnStart() override;
  void InitBtn(const ItemRef& item, const ItemRow& row);
  void OnClickUse(const ItemRef& item, ITEMTYPE type);

  Grid m_Grid;
};

}  // namespace drossmere
