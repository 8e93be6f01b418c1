#pragma once

#include "UI/FIGHTING_MAINUI/FightMode.h"

// The modes in which the player deploys a defence and saves it, without a battle.

namespace drossmere {

/// The city's defence.
class FightMainFormation final : public FightMode {
  void OnStart() override;
};

/// The defence of a post in a legion war.
class FightMainFormationLegionWar final : public FightMode {
  void OnStart() override;
};

}  // namespace drossmere
