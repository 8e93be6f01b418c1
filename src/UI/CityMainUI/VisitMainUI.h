#pragma once

#include "host/Component.h"

namespace drossmere {

/// Turns the hub into the card of the player whose city is being visited.
class VisitMainUI final : public Component {
 private:
  void OnStart() override;
  void ShowLegion();
  void ShowHeroes();
  void OnClickHero();
  void OnClickHome();
};

}  // namespace drossmere
