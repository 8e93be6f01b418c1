#pragma once

#include "host/Component.h"
#include "host/stores/DataItem.h"

namespace drossmere {

/// A cell of the item bag: an item stack, or nothing.
class SingleItem final : public Component {
 public:
  /// Shows a stack, or with none empties the cell.
  void Init(ItemRef info);
  bool IsEmpty() const { return !m_ItemInfo; }

 private:
  void OnStart() override;
  void OnClickSelf();

  ItemRef m_ItemInfo;
  Label m_Name;
  Sprite m_Icon;
  Sprite m_Bg;
  Object m_Num;
  Object m_Free;  ///< Shown while the cell is empty.
};

}  // namespace drossmere
