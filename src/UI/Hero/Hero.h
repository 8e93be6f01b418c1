#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "Enum/EQUIPPART.h"
#include "host/Component.h"
#include "host/stores/DataHero.h"

namespace drossmere {

class PackItem;

/// Dresses the player's heroes: a tab for each, the selected one's model, stars and worn pieces,
/// and the equipment bag.
class Hero final : public Component {
 public:
  /// The table id of the hero whose tab is selected; -1 while there is none. The equipment tips
  /// send it with a put-on or take-off, and it stays after the screen closes.
  int m_CurPage = -1;

  /// A hero tab changed. The host calls it too, to show a change of equipment.
  void OnCheckHero(bool checked, int tableId);

 private:
  void OnStart() override;
  void OnShow() override;

  void MakeWornCells();
  void SizeBag();
  void FillBag();
  void FillWorn();
  void ShowModel();
  void ShowTabs();
  void OnClickModel(int tableId);
  void OnClickHeroAttr();

  HeroRef m_HeroInfo;
  std::map<EQUIPPART, std::shared_ptr<PackItem>> m_WornCells;  ///< But the rings.
  std::array<std::shared_ptr<PackItem>, 3> m_Rings;
  std::vector<std::shared_ptr<PackItem>> m_BagCells;
  int m_EquipBagCount = 0;
  Grid m_WornGrid;
  Grid m_BagGrid;
  Grid m_TabGrid;
  ScrollPanel m_Bag;
  Object m_ModelParent;
  Label m_Fighting;
};

}  // namespace drossmere
