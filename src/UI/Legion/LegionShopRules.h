#pragma once

#include <cstdint>

#include "host/tables/LegionConfig.h"
#include "host/tables/LegionShops.h"

// The legion shop's luck and prices, which its tab, its luck tip and the tips window's
// purchase share.

namespace drossmere {

/// The refreshes that light the last luck star and fill the luck bar; 0 when unset.
int LuckGoal(const LegionConfigRow& settings);

/// The whole percent of the full price that the goods cost; a fraction of a percent is dropped.
int ShopDiscountPercent(int goodsId);

/// The price after the discount, a part of a token rounded up. An unset price is 0.
std::int64_t LegionPrice(const LegionGoodsRow& goods);

}  // namespace drossmere
