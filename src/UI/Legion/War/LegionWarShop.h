#pragma once

#include "host/Component.h"
#include "host/tables/LegionShops.h"

namespace drossmere {

/// The goods that honour tokens buy. Each is bought through the equipment tips.
class LegionWarShop final : public Component {
 private:
  void OnStart() override;
  void InitItem(Object row, const LegionWShopRow& goods);
  void OnClickItem(const LegionWShopRow* goods);
};

}  // namespace drossmere
