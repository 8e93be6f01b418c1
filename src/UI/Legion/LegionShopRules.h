#pragma once

#include <cstdint>

#include "host/tables/LegionShops.h"

// The legion shop's prices, which its tab and the tips window's purchase share.

namespace drossmere {

/// The whole percent of the full price that the goods cost; a fraction of a percent is dropped.
int ShopDiscountPercent(int goodsId);

/// The price after the discount, a part of a token rounded up. An unset price is 0.
std::int64_t LegionPrice(const LegionGoodsRow& goods);

}  // namespace drossmere
