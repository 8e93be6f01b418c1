/*
 * Works out the needs and duration of a research from the tech's current row, for the list and the
 * confirmation alike.
 */
#include "UI/Tech/TechResearch.h"

#include "Config/Amounts.h"
#include "host/TABLE.h"

namespace drossmere {

ResearchNeeds TechNeeds(const TechLevelRow& tech) {
  // An unset level, rare cost or time counts as 0. Among the needs, only the coins are lowered by
  // a passive buff.
  return {.playerLevel = TABLE::ValueOr(tech.UpgradePlayerLv, 0),
          .coins = Reduced(PASSIVEBUFF_TYPE::DEC_TECH_MONEY_COST, tech.UpgradeNeedMoney),
          .rare = TABLE::ValueOr(tech.UpgradeNeedRare, 0)};
}

double TechSeconds(const TechLevelRow& tech, const BuildingInfo& building) {
  return AfterTimeBonus(building, TABLE::ValueOr(tech.UpgradeNeedTime, 0));
}

}  // namespace drossmere
