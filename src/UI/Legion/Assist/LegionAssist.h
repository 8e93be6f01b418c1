#pragma once

#include "host/Component.h"

namespace drossmere {

/// Where a legion member asks the mates for coins or for troops, each with its own cooldown.
class LegionAssist final : public Component {
 public:
  /// Shows both cooldowns and whether each kind may be asked for now.
  void Init();
  /// Told by the host when the coin cooldown ends.
  void MoneyAssist();
  /// Told by the host when the troop cooldown ends.
  void CorpsAssist();

 private:
  void OnShow() override;
  void OnStart() override;
  void OnClickMoney();
  void OnClickCorps();
};

}  // namespace drossmere
