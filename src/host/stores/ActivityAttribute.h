#pragma once

#include <cstdint>
#include <vector>

#include "Enum/ACTIVETYPE.h"
#include "host/TimeCallBack.h"

namespace drossmere {

/// An activity that the server runs for a while.
struct ActivityInfo {
  /// How a sale treats one of the shop's goods.
  struct Entry {
    int val1 = 0;  ///< The goods' id.
    int val2 = 0;  ///< In a discount the percent paid; in a limited sale the limit.
    int val3 = 0;  ///< In a limited sale the purchases made.
  };

  /// Null when those goods take no part.
  const Entry* GetValue(int goodsId) const;

  ACTIVETYPE ActiveID = ACTIVETYPE::ACTIVE_EXP;
  int Param1 = 0;  ///< A bonus, in percent.
  TimeCallBack Timer;
  std::vector<Entry> Values;
};

namespace ActivityAttribute {

bool IsHaveActivity();
/// Null unless an activity of that kind is running. Not to be kept beyond the frame.
const ActivityInfo* GetInfo(ACTIVETYPE type);
/// The price of the shop's goods after the sales that are running.
std::int64_t GetPrice(int goodsId, std::int64_t price);

}  // namespace ActivityAttribute

/// The recharge rebate.
namespace ActiveAttribute {

bool IsOpenActive();

}  // namespace ActiveAttribute

}  // namespace drossmere
