#pragma once

#include <cstdint>

#include "host/tables/LegionShops.h"

namespace drossmere::headless {

/// Takes the price and gives the goods' item; false when the player cannot pay.
bool BuyGoods(const LegionGoodsRow& goods, std::int64_t price);

}  // namespace drossmere::headless
