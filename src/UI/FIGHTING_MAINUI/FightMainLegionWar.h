#pragma once

#include "UI/FIGHTING_MAINUI/FightMode.h"

namespace drossmere {

/// An attack on a post in a legion war.
class FightMainLegionWar final : public FightMode {
  void OnStart() override;
  void OnClickQuit();
};

}  // namespace drossmere
