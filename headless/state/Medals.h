#pragma once

#include <map>
#include <string>

#include "headless/state/Read.h"
#include "host/Fields.h"
#include "host/TimeCallBack.h"
#include "host/stores/DataHero.h"
#include "host/tables/Medals.h"

namespace drossmere::headless {

/// What a medal raises, and by how much at level 1 and with each level after it: an amount, or
/// with `per10000` a share of the attribute, in ten-thousandths.
struct MedalGiftRow {
  int index = 0;  ///< The medal id.
  std::string attribute;
  int base = 0;
  int perLevel = 0;
  bool per10000 = false;
};
FIELDS(MedalGiftRow, index, attribute, base, perLevel, per10000);

/// The free single draws of the lotteries and what the draws bring.
struct Lotteries {
  /// Until the next free draw, by free-draw id.
  std::map<int, TimeCallBack> freeDraws;
  /// How long after a free draw the next one comes.
  std::map<int, double> freeDrawSeconds;
};
FIELDS(Lotteries, freeDraws, freeDrawSeconds);

/// Reads the medals that a hero carries, beside the hero's other fields.
void DescribeMedals(Fields& in, PlayerHeroInfo& hero);

/// A medal's gift at a level, scaled by a star grade's `maxStar` percent.
int MedalGift(const MedalGiftRow& gift, int level, int maxStar);

}  // namespace drossmere::headless
