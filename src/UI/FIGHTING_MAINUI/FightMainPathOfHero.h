#pragma once

#include "UI/FIGHTING_MAINUI/FightMode.h"

namespace drossmere {

/// A battle of the hero ladder.
class FightMainPathOfHero final : public FightMode {
  void OnStart() override;
};

}  // namespace drossmere
