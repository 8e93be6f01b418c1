#pragma once

#include "UI/FIGHTING_MAINUI/FightMode.h"

namespace drossmere {

/// A campaign stage, a sweep, the first battle or a teaching battle.
class FightMainPve final : public FightMode {
  void OnStart() override;
};

}  // namespace drossmere
