#pragma once

#include "host/Fields.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

/// The growth of a hero at one star. Keyed hero table id x 10000 + star - 1 (`HeroStarId`).
struct HeroStarRow {
  int index = 0;
  int star = 0;
  // The strengthen steps that each attribute takes at this star.
  int hplimit = 0;
  int attacklimit = 0;
  int defenlimit = 0;
  int lvlitem = 0;   ///< Strengthen material for a step.
  int lvlmoney = 0;  ///< Coins for a step.
  int lvlrate = 0;   ///< The chance of a step, in hundredths of a percent.
  int staritem = 0;  ///< Star material for the next star.
  int luckmax = 0;
  // What the next star adds.
  int Hp = 0;
  int Atk = 0;
  int Def = 0;
};
FIELDS(HeroStarRow, index, star, hplimit, attacklimit, defenlimit, lvlitem, lvlmoney, lvlrate,
       staritem, luckmax, Hp, Atk, Def);

/// What a number of strengthen steps gives. Keyed hero table id x 10000 + steps.
struct HeroStepRow {
  int index = 0;
  double hp = 0;
  double atk = 0;
  double def = 0;
};
FIELDS(HeroStepRow, index, hp, atk, def);

/// The price of a recruit, keyed by how many heroes the player will then have.
struct HeroCallRow {
  int index = 0;
  int goldneed = 0;
  int levelneed = 0;
};
FIELDS(HeroCallRow, index, goldneed, levelneed);

/// One strengthen level of equipment, from 0.
struct ItemStrengthenRow {
  int index = 0;
  int exp = 0;    ///< Experience to the next level.
  int item = 0;   ///< Material for a strengthening, for each grade of quality.
  int money = 0;  ///< Coins for it, for each grade of quality.
};
FIELDS(ItemStrengthenRow, index, exp, item, money);

/// A hero's table id times this begins the keys of its growth rows.
inline constexpr int kHeroRowStep = 10000;

/// The key of a hero's star row; the next star's row is keyed by the row's `star` + 1.
constexpr int HeroStarId(int tableId, int star) { return tableId * kHeroRowStep + star - 1; }
/// The key of the row of what that many strengthen steps give a hero.
constexpr int HeroStepId(int tableId, int steps) { return tableId * kHeroRowStep + steps; }

namespace TableManager {

inline constexpr auto& TableHeroInforce = Table<HeroStarRow>;
inline constexpr auto& TableHeroInforceLv = Table<HeroStepRow>;
inline constexpr auto& TableHeroCall = Table<HeroCallRow>;
inline constexpr auto& TableItemStrengthen = Table<ItemStrengthenRow>;

}  // namespace TableManager

}  // namespace drossmere
