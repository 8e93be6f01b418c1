#pragma once

#include "host/Component.h"
#include "host/FightingManager.h"

namespace drossmere {

/// A plane's cell on the battle screen.
class AirSupportSkill final : public Component {
 public:
  void Initialize(BattleAirSupportRef info);
  /// Shows the cool-down that holds the plane back longest.
  void UpdateShow();

 private:
  void OnStart() override;

  BattleAirSupportRef m_Info;
  Sprite m_CoolDown;
  Object m_Arrow;
};

}  // namespace drossmere
