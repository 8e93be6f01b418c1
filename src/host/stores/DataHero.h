#pragma once

#include <memory>
#include <vector>

namespace drossmere {

/// A hero that the player owns.
struct PlayerHeroInfo {
  int TableId = 0;
  int Star = 0;
};

using HeroRef = std::shared_ptr<PlayerHeroInfo>;

struct DataHero {
  static DataHero& Instance();

  /// Null when the player does not own that hero.
  HeroRef GetHeroByTableId(int tableId) const;
  /// The player's own hero, the first that was taken; null before the player has one.
  HeroRef GetHeroInfo() const;

  std::vector<HeroRef> Heros;
};

}  // namespace drossmere
