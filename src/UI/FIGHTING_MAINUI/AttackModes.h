#pragma once

#include "UI/FIGHTING_MAINUI/FightMode.h"

// The modes in which the player deploys and then fights. Each is a few lines, so they stand
// together.

namespace drossmere {

/// A campaign stage, a sweep, the first battle or a teaching battle.
class FightMainPve final : public FightMode {
  void OnStart() override;
};

/// A raid on another player, with a preview of its loot.
class FightMainPvp final : public FightMode {
 public:
  void StartFighting() override;

 private:
  void OnStart() override;
};

/// A battle of the hero ladder.
class FightMainPathOfHero final : public FightMode {
  void OnStart() override;
};

/// A bounty.
class FightMainWanted final : public FightMode {
  void OnStart() override;
};

/// An attack on a post in a legion war.
class FightMainLegionWar final : public FightMode {
  void OnStart() override;
  void OnClickQuit();
};

}  // namespace drossmere
