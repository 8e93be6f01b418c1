#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Enum/ACTIVETYPE.h"
#include "host/TimeCallBack.h"

namespace drossmere {

/// An activity that the server runs for a while.
struct ActivityInfo {
  /// Of a sale, how it treats one of the shop's goods; of a draw, one of the wheel's prizes.
  struct Entry {
    int val1 = 0;  ///< The goods' id; the prize's item, or its corps type.
    int val2 = 0;  ///< In a discount the percent paid; in a limited sale the limit; the amount won.
    int val3 = 0;  ///< In a limited sale the purchases made.
  };

  /// Null when those goods take no part.
  const Entry* GetValue(int goodsId) const;

  ACTIVETYPE ActiveID = ACTIVETYPE::ACTIVE_EXP;
  bool IsGiftActivity = false;  ///< It sells a gift pack, which the recharge list shows.
  std::string Title;
  std::string Button;   ///< The button's text; empty for none.
  std::string Context;  ///< What the activity is about.
  int Param1 = 0;       ///< A bonus, in percent; in a draw, the item that pays a turn of the wheel.
  int Param2 = 0;       ///< In a draw, what a turn costs.
  TimeCallBack Timer;
  std::vector<Entry> Values;
};

namespace ActivityAttribute {

bool IsHaveActivity();
/// Null unless an activity of that kind is running. Not to be kept beyond the frame.
const ActivityInfo* GetInfo(ACTIVETYPE type);
/// The running activities, in the order in which they are listed.
std::vector<ActivityInfo> SortInfo();
/// The price of the shop's goods after the sales that are running.
std::int64_t GetPrice(int goodsId, std::int64_t price);

}  // namespace ActivityAttribute

/// The recharge rebate: tiers of rewards for the gold recharged while it runs.
struct ActiveAttribute {
  static ActiveAttribute& Instance();
  /// False once the rebate has ended.
  static bool IsOpenActive();

  std::int64_t TotalNum = 0;  ///< Gold recharged since the rebate began.
  int CurReward = 0;          ///< The tiers taken; they are taken in order.
  TimeCallBack ActiveOverTimeCallBack;
};

}  // namespace drossmere
