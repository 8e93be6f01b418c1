/*
 * Works out the luck goal, the discount and the final price from the table rows and the discount
 * in DataLegion. LegionPrice builds on ShopDiscountPercent, so a price and its discount badge
 * cannot disagree.
 */
#include "UI/Legion/LegionShopRules.h"

#include <cmath>
#include <limits>

#include "Config/Amounts.h"
#include "host/TABLE.h"
#include "host/stores/DataLegion.h"

namespace drossmere {

int LuckGoal(const LegionConfigRow& settings) { return TABLE::ValueOr(settings.luckVal.field3, 0); }

int ShopDiscountPercent(int goodsId) {
  const double percent = std::trunc(DataLegion::Instance().GetShopDiscount(goodsId));
  // Converting a double outside the range of int is undefined, so both ends are cut off first. The
  // negated comparison catches NaN as well, which fails every comparison and so ends up as the
  // smallest int.
  if (!(percent > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  if (!(percent < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  return static_cast<int>(percent);
}

std::int64_t LegionPrice(const LegionGoodsRow& goods) {
  // A full price of 15 at 90 percent comes to 13.5 and is rounded up to 14.
  return ScaleUp(TABLE::ValueOr(goods.needMoney.field2, 0), ShopDiscountPercent(goods.index), 100);
}

}  // namespace drossmere
