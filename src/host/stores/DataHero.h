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
  /// The highest level, and star, of that medal among the player's heroes; 0 without one.
  int GetMedalMaxLevel(int medalId) const;
  int GetMedalMaxStar(int medalId) const;

  std::vector<HeroRef> Heros;
};

}  // namespace drossmere
