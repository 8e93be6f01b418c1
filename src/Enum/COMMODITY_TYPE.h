#pragma once

namespace drossmere {

/// What a row of the shop's goods sells.
enum class COMMODITY_TYPE {
  NONE = 0,
  QUEUE = 1,
  ITEM = 2,
  MONEY = 3,
  SHIELD = 4,
};

}  // namespace drossmere
