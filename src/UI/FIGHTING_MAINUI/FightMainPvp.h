#pragma once

#include "UI/FIGHTING_MAINUI/FightMode.h"

namespace drossmere {

/// A raid on another player, with a preview of its loot.
class FightMainPvp final : public FightMode {
 public:
  void StartFighting() override;

 private:
  void OnStart() override;
};

}  // namespace drossmere
