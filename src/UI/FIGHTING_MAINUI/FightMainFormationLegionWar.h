#pragma once

#include "UI/FIGHTING_MAINUI/FightMode.h"

namespace drossmere {

/// Edits the defence of a post in a legion war.
class FightMainFormationLegionWar final : public FightMode {
  void OnStart() override;
};

}  // namespace drossmere
