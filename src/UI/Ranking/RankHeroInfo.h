#pragma once

#include "host/Component.h"
#include "host/stores/HeroDetailInfo.h"

namespace drossmere {

/// The card of another player's hero: its model, stars, attributes and the parts of its power.
class RankHeroInfo final : public Component {
 public:
  void Init(const HeroDetailInfo& hero);

 private:
  void OnStart() override;
};

}  // namespace drossmere
