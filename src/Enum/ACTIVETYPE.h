#pragma once

namespace drossmere {

/// The timed activities that the server can run.
enum class ACTIVETYPE {
  ACTIVE_RECHARGE = 10000,
  ACTIVE_EXP = 10001,
  ACTIVE_PAY = 10002,
  ACTIVE_SHOP_OFF_SALE = 10003,
  ACTIVE_LIMITED_SALE = 10004,
  ACTIVE_DRAW = 10005,
  ACTIVE_SEVEN_DAY = 10006,
};

}  // namespace drossmere
