#pragma once

#include "UI/FIGHTING_MAINUI/FightMode.h"

namespace drossmere {

/// Edits the city's defence formation.
class FightMainFormation final : public FightMode {
  void OnStart() override;
};

}  // namespace drossmere
