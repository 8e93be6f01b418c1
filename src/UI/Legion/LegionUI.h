#pragma once

#include "host/Component.h"

namespace drossmere {

/// The frame of the legion hub: its close button and the tabs of one group.
class LegionUI final : public Component {
 public:
  /// Whether the members tab is the one selected.
  bool IsPeoplesTab() const { return m_PeoplesBtn.IsChecked(); }
  /// The shop tab's gate: below `level` it tells the player and keeps the tab as it is.
  bool CheckShopAnimation(bool checked, int level) const;

 private:
  void OnStart() override;
  void OnShow() override;
  void OnClickInfo(bool checked);
  void OnClickPeoples(bool checked);
  void OnClickShop(bool checked);
  void OnClickTech(bool checked);

  Checkbox m_InfoBtn;
  Checkbox m_PeoplesBtn;
};

}  // namespace drossmere
