#pragma once

#include "host/Component.h"
#include "host/stores/PvpAttribute.h"

namespace drossmere {

/// Raids a random opponent, who is shown for a moment before the battle loads.
class Pvp final : public Component {
 public:
  /// The answer to a match. The battle then loads even if this screen is closed.
  void SetTarget(const PvpTargetInfo& info);
  void UpdateSurplus();

 private:
  void OnStart() override;
  void OnShow() override;
  void ShowOwnSide() const;
  void ShowTarget(const PvpTargetInfo& info) const;
};

}  // namespace drossmere
