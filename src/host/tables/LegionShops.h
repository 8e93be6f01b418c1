#pragma once

#include "host/Fields.h"
#include "host/Values.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

/// Something on sale in the legion shop or in the legion-war shop.
struct LegionGoodsRow {
  int index = 0;
  int itemTableId = 0;
  Int2 needMoney;  ///< The price before any discount.
};
FIELDS(LegionGoodsRow, index, itemTableId, needMoney);

/// Goods of the legion shop.
struct LegionStoreRow : LegionGoodsRow {};

/// Goods of the legion-war shop, bought with honour tokens.
struct LegionWShopRow : LegionGoodsRow {};

namespace TableManager {

inline constexpr auto& TableLegionStore = Table<LegionStoreRow>;
inline constexpr auto& TableLegionWShop = Table<LegionWShopRow>;

}  // namespace TableManager

}  // namespace drossmere
