#pragma once

#include <memory>
#include <vector>

#include "host/Fields.h"

namespace drossmere {

/// A hero that the player owns.
struct PlayerHeroInfo {
  int TableId = 0;
  int Star = 0;
};
FIELDS(PlayerHeroInfo, TableId, Star);

using HeroRef = std::shared_ptr<PlayerHeroInfo>;

struct DataHero {
  static DataHero& Instance();

  /// Null when the player does not own that hero.
  HeroRef GetHeroByTableId(int tableId) const;

  std::vector<HeroRef> Heros;
};
FIELDS(DataHero, Heros);

}  // namespace drossmere
