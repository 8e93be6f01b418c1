#pragma once

#include "host/Component.h"

namespace drossmere {

/// The player's VIP level and points, and the rights of each level.
class Vip final : public Component {
 public:
  /// Redraws the level and the points bar.
  void UpdatePlayerInfo();

 private:
  void OnStart() override;
  void OnShow() override;
  void ShowOwnLevel();
  void ShowLevel(int level);
  void OnClickLeft();
  void OnClickRight();
  void OnClickBuy();

  int m_Level = 1;  ///< Whose rights are shown.
};

/// Buys VIP time for one of three periods.
class VipBuy final : public Component {
 private:
  void OnStart() override;
  void OnClickBuy();
};

}  // namespace drossmere
