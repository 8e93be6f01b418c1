#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "Enum/ATTRENUM.h"
#include "Enum/CREATURE_ENUM.h"
#include "host/Fields.h"
#include "host/HostStore.h"
#include "host/Object.h"
#include "host/stores/DataItem.h"
#include "host/stores/HeroMedalInfo.h"
#include "host/tables/Heroes.h"
#include "host/tables/Units.h"

namespace drossmere {

/// A hero that the player owns.
struct PlayerHeroInfo {
  /// Null when the table has no such hero.
  const HeroRow* Data() const;
  /// The growth of the present star; null at the top star.
  const HeroStarRow* StarData() const;
  bool IsMaxStar() const { return StarData() == nullptr; }
  /// A new model of the hero, at its own star or at another, under `parent`. Empty when the hero
  /// has no model.
  Object InitializeHeroModel(Object parent, std::optional<int> star = std::nullopt) const;
  /// The pieces worn, by slot key: ring slot x 10 + part.
  std::map<int, ItemRef> Equips() const;
  /// The hero's medal of that id; null when it has none.
  MedalRef GetMedalInfo(int medalId) const;
  MedalRef GetMedal(int medalId) const { return GetMedalInfo(medalId); }

  int HeroId = 0;  ///< Names this hero in growth requests.
  int TableId = 0;
  int Star = 0;
  int Fighting = 0;
  int LuckValue = 0;
  // Strengthen steps done at this star, and the bonus that they gave.
  int HpLevel = 0;
  int AtkLevel = 0;
  int DefLevel = 0;
  double HpValue = 0;
  double AtkValue = 0;
  double DefValue = 0;
  std::vector<MedalRef> Medals{};
};
FIELDS(PlayerHeroInfo, HeroId, TableId, Star, LuckValue, HpLevel, AtkLevel, DefLevel, HpValue,
       AtkValue, DefValue);

using HeroRef = std::shared_ptr<PlayerHeroInfo>;

/// A flat bonus and one in parts of 10000.
struct AttrBonus {
  double flat = 0;
  double per10000 = 0;
};
FIELDS(AttrBonus, flat, per10000);

struct DataHero : HostStore<DataHero> {
  /// Null when the player does not own that hero.
  HeroRef GetHeroByTableId(int tableId) const;
  /// HP, attack, armour and critical rate, with the equipment worn.
  std::array<double, 4> GetHeroShowDataByTableId(int tableId) const;
  /// HP, attack and armour, without equipment.
  std::array<double, 3> GetHeroShowDataByTableIdNotEquip(int tableId) const;
  /// What the hero's medals add to an attribute.
  AttrBonus GetHeroMedalAttr(CREATURE_ENUM creature, int tableId, ATTRENUM attribute) const;
  /// Whether another hero may be recruited.
  bool IsRecruit() const;
  /// The highest level, and star, of that medal among the player's heroes; 0 without one.
  int GetMedalMaxLevel(int medalId) const;
  int GetMedalMaxStar(int medalId) const;
  /// The player's own hero, the first that was taken; null before the player has one.
  HeroRef GetHeroInfo() const;

  std::vector<HeroRef> Heros;
};
FIELDS(DataHero, Heros);

}  // namespace drossmere
