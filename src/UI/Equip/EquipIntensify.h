#pragma once

#include <memory>
#include <vector>

#include "host/Component.h"
#include "host/PromptManager.h"
#include "host/stores/DataItem.h"

namespace drossmere {

class IntensifyItem;

/// The strengthen tab of the equipment window: a piece from the bag or worn by a hero, the
/// material and coins for its next strengthening, and its experience.
class EquipIntensify final : public Component {
 public:
  /// The host calls these with the answer to a strengthening: 1 if it worked.
  void IntensifyResult(int succeed);
  /// Shows the selected piece again, or nothing once it has reached the top level.
  void UpdateLeftItem();

 private:
  void OnStart() override;
  void OnShow() override;

  void FillBag();
  void OnCheckTab(bool checked);
  void ResetLeft();
  void OnTapCell(const std::shared_ptr<IntensifyItem>& cell);
  void OnSelEquip(const ItemRef& piece);
  void ShowNeeds(const ItemInfo& piece);
  void ShowExp(const ItemInfo& piece);
  void OnClickIntensify();
  void OnBuyMaterial(PromptButton button, const ItemRef& piece, Int2 price);
  void CheckMoney(const ItemRef& piece);
  void Send(int itemId);

  std::vector<std::shared_ptr<IntensifyItem>> m_Cells;
  std::shared_ptr<IntensifyItem> m_LeftCell;
  ItemRef m_SelItem;
  int m_SelExp = 0;     ///< Of the selected piece, when it was last shown.
  bool m_Type = false;  ///< Whether the selection being shown came from a tap.
  Grid m_Grid;
  Slider m_ExpBar;
};

/// The strengthen level past which a piece cannot go.
int TopStrengthenLevel();

}  // namespace drossmere
