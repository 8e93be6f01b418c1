#pragma once

#include <vector>

#include "host/Fields.h"
#include "host/TimeCallBack.h"
#include "host/Values.h"

namespace drossmere {

/// A pack of items that is sold for real money while an activity runs.
struct RechargeGiftInfo {
  int tableId = 0;  ///< The item that stands for the pack.
  int activityId = 0;
  double price = 0;  ///< In dollars; on the 360 store in fen.
  int cost = 0;      ///< What the contents are worth, in percent of the price.
  int canBuyCount = 0;
};
FIELDS(RechargeGiftInfo, tableId, activityId, price, cost, canBuyCount);

namespace RechargeAttribute {

/// The packs on sale.
const std::vector<RechargeGiftInfo>& Gifts();
/// What a pack holds: items and their amounts.
std::vector<Int2> GetRechargeGift(int tableId);

/// Until the pack of that activity is withdrawn.
TimeCallBack GetTimeCallBack(int activityId);

}  // namespace RechargeAttribute

}  // namespace drossmere
