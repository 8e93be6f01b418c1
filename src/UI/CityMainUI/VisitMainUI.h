#pragma once

#include "host/Component.h"
#include "host/stores/HeroDetailInfo.h"

namespace drossmere {

/// Turns the hub into the card of the player whose city is being visited.
class VisitMainUI final : public Component {
 private:
  void OnStart() override;
  void ShowLegion();
  void ShowHeroes();
  void OnClickHero(const HeroDetailInfo& hero);
  void OnClickHome();
};

}  // namespace drossmere
