#pragma once

#include <vector>

#include "host/Fields.h"

namespace drossmere::headless {

/// VIP time for sale, by its period code (the place in the list).
struct VipPeriod {
  int days = 0;
  int gold = 0;
};
FIELDS(VipPeriod, days, gold);

/// The figures by which the stand-in server answers where the game's server would decide. They
/// are sample data, like the players' figures: `samples/Rules.json`.
struct StandInRules {
  // Battles
  int castleHp = 0;
  int castleHpPerLevel = 0;
  /// A raider has this long to deploy.
  double scoutingSeconds = 0;
  double fightSeconds = 0;
  /// After any unit is deployed, before the next may be.
  double deployCoolDownSeconds = 0;

  // The campaign, raids and the city
  int secondsPerStamina = 0;
  int staminaPerPurchase = 0;
  int secondsBetweenBounties = 0;
  /// Until a refinery has filled.
  double refineryYieldSeconds = 0;
  double fireSeconds = 0;
  double shieldSeconds = 0;
  /// To train one head of a unit's population.
  int secondsPerPopulation = 0;

  // Gear and heroes
  /// The share of equipment strengthenings that work, in percent, and the experience one gives.
  int intensifyOdds = 0;
  int expPerIntensify = 0;
  int coinsPerMaterial = 0;
  /// Luck that a failed hero step gathers, in tenths of the bar.
  int luckTenthsForAFailure = 0;
  int coinsInGiftPack = 0;

  // Rewards and purchases
  int luckyChestCoins = 0;
  int luckyChestGold = 0;
  double sampleRebateSeconds = 0;
  /// The level from which an invited friend counts.
  int invitedFriendLevel = 0;
  int monthCardDays = 0;
  int monthCardDailyGold = 0;
  std::vector<VipPeriod> vipPeriods;
  int vipPointsPerDay = 0;

  // The legion
  /// What the panel of its own donates at once.
  int mostSuppliesDonated = 0;
  /// What one mate's help takes off a running upgrade or research.
  double mateHelpSeconds = 0;
  double bossFightSeconds = 0;
  /// What a fight of the legion war is worth to its winner.
  int warPointsPerFight = 0;
  /// How long a beaten defender stays out of reach.
  double warReturnSeconds = 0;
  /// How long the next action point of the war takes.
  double secondsPerWarPoint = 0;
  /// How long a player who lost an attack stays out of the fighting.
  double warBeatenSeconds = 0;
};
FIELDS(StandInRules, castleHp, castleHpPerLevel, scoutingSeconds, fightSeconds,
       deployCoolDownSeconds, secondsPerStamina, staminaPerPurchase, secondsBetweenBounties,
       refineryYieldSeconds, fireSeconds, shieldSeconds, secondsPerPopulation, intensifyOdds,
       expPerIntensify, coinsPerMaterial, luckTenthsForAFailure, coinsInGiftPack, luckyChestCoins,
       luckyChestGold, sampleRebateSeconds, invitedFriendLevel, monthCardDays, monthCardDailyGold,
       vipPeriods, vipPointsPerDay, mostSuppliesDonated, mateHelpSeconds, bossFightSeconds,
       warPointsPerFight, warReturnSeconds, secondsPerWarPoint, warBeatenSeconds);

const StandInRules& Rules();

}  // namespace drossmere::headless
