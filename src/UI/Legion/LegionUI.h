#pragma once

#include "host/Component.h"

namespace drossmere {

/// The frame of the legion hub: its close button and the tabs of one group.
class LegionUI final : public Component {
 public:
  /// Whether the members tab is the one selected.
  bool IsPeoplesTab() const { return m_PeoplesBtn.IsChecked(); }

  /// The shop tab's gate: below `level` the player is told the level, and the tab keeps its state.
  static bool CheckShopAnimation(bool checked, int level);

 private:
  void OnStart() override;
  void OnShow() override;
  void OnClickInfo();
  void OnClickPeoples();
  void OnClickShop();
  void OnClickTech();

  Checkbox m_InfoBtn;
  Checkbox m_PeoplesBtn;
};

}  // namespace drossmere
