#pragma once

#include <string>

#include "Enum/COMMODITY_TYPE.h"
#include "host/Fields.h"
#include "host/Values.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

/// The goods with ids up to this are build queues.
inline constexpr int kLastQueueGoods = 10;

/// Something that the shop sells for game currency.
struct CommodityRow {
  int index = 0;
  COMMODITY_TYPE Type = COMMODITY_TYPE::NONE;
  std::string Name;
  std::string Description;
  std::string Image;
  int quality = 0;
  int Sort = 0;
  int itemTableId = kInvalidInt32;
  Int2 Attr;  ///< The price: currency and amount.

  int buyNum = 0;  ///< A coin pack's size, in percent of the coin cap.
  Int2 ratio;      ///< In a coin pack, `field1` coins cost `field2` gold.

  /// In a price series, the id of its first row. Each purchase moves on to the next id.
  int belong = kInvalidInt32;
  int num = kInvalidInt32;  ///< The length of the series.
  int maxNum = kInvalidInt32;
};
FIELDS(CommodityRow, index, Type, Name, Description, Image, quality, Sort, itemTableId, Attr,
       buyNum, ratio, belong, num, maxNum);

namespace TableManager {

inline constexpr auto& Tablecommodity = Table<CommodityRow>;

}  // namespace TableManager

}  // namespace drossmere
