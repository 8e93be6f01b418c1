#pragma once

#include <memory>
#include <vector>

#include "Config/ItemAward.h"
#include "UI/Airbase/AirSupport.h"
#include "host/Component.h"
#include "host/stores/AirSupportAttribute.h"

namespace drossmere {

/// Lists the plane types. The selected one can be bought, upgraded and sent to battle.
class AirBase final : public Component {
 public:
  static constexpr int kMaxOutFighting = 3;

  /// Redraws the list and the selected plane, all but its attack figure.
  void UpdateInfo();
  /// Shows the attack figure that the last redraw found, with a flourish.
  void AttackAnim();

 private:
  static constexpr int kNoPlane = -1;

  void OnStart() override;
  void AddPlanes();
  void OnCheckAir(bool checked, int tableId);
  void UpdateSelectInfo();
  void SetAttack();

  void OnClickArrow(int step);
  void OnClickHint();
  void OnClickBuy();
  void OnClickLvUp();
  void OnClickOutFighting();

  std::shared_ptr<ItemAward> m_BuyPrice;
  std::shared_ptr<ItemAward> m_LvUpPrice;
  Button m_BuyButton;
  Checkbox m_OutCheck;
  Label m_Attack;

  // In the order of the base ids, which the arrows walk, whatever order the grid shows.
  std::vector<Checkbox> m_CheckBoxList;
  std::vector<std::shared_ptr<AirSupport>> m_AirSupportArray;

  int m_TableId = kNoPlane;
  const AirSupportRow* m_TableData = nullptr;  ///< Null while no plane is selected.
  AirSupportRef m_Info;                        ///< Null unless the selected plane is owned.
};

}  // namespace drossmere
