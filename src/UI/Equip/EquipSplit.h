#pragma once

#include <memory>
#include <vector>

#include "host/Component.h"
#include "host/stores/DataItem.h"

namespace drossmere {

class SplitItem;

/// The split tab of the equipment window: up to eight pieces or units of debris, broken into
/// strengthen material for coins.
class EquipSplit final : public Component {
 private:
  void OnStart() override;
  void OnShow() override;

  void OnCheckTab(bool checked);
  void ShowBag();
  void FillBag();
  void RefillSplit();
  void ShowYield();
  void OnTapBag(const std::shared_ptr<SplitItem>& cell);
  void OnTapEntry(const std::shared_ptr<SplitItem>& cell);
  void ReturnToBag(const ItemRef& entry);
  void OnClickSplit();
  void OnRetrySplit();
  void Split();

  std::vector<std::shared_ptr<SplitItem>> m_BagCells;
  std::vector<std::shared_ptr<SplitItem>> m_SplitCells;
  /// In the order chosen; a unit of debris is one entry, so a stack may stand here several times.
  std::vector<ItemRef> m_SplitData;
  Grid m_BagGrid;
  Grid m_SplitGrid;
  Checkbox m_Tab;
  bool m_BagShown = false;  ///< The tab's cells are filled since the window last showed.
};

}  // namespace drossmere
