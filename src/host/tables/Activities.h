#pragma once

#include <vector>

#include "host/Fields.h"
#include "host/Values.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

/// A tier of the recharge rebate.
struct RechargeActiveRow {
  int index = 0;                    ///< The tier's number, from 1.
  int clac = 0;                     ///< The gold to recharge to reach it.
  int worth = 0;                    ///< What its rewards are worth.
  std::vector<Int2> rewards;        ///< Items and amounts, for everyone.
  std::vector<Int3> rewardsbyhero;  ///< Hero, item and amount, for the owner of that hero.
};
FIELDS(RechargeActiveRow, index, clac, worth, rewards, rewardsbyhero);

namespace TableManager {

inline constexpr auto& TableRechargeActive = Table<RechargeActiveRow>;

}  // namespace TableManager

}  // namespace drossmere
