#pragma once

#include "host/Component.h"
#include "host/tables/Items.h"

namespace drossmere {

/// What beating the legion's boss gives.
class LegionBossRewardTips final : public Component {
 public:
  void InitByData(const ItemRow& item);

 private:
  void OnStart() override;
};

}  // namespace drossmere
