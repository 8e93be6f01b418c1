#pragma once

#include "UI/FIGHTING_MAINUI/FightMode.h"

namespace drossmere {

/// A bounty.
class FightMainWanted final : public FightMode {
  void OnStart() override;
};

}  // namespace drossmere
