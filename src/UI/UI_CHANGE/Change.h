#pragma once

#include <cstdint>

#include "host/Component.h"
#include "host/tables/Activities.h"

namespace drossmere {

/// The recharge rebate: one tier at a time of what recharging pays, taken in order.
class Change final : public Component {
 public:
  /// Shows tier `tier` against the gold recharged so far.
  void Init(std::int64_t recharged, int tier);

 private:
  void OnStart() override;
  void OnShow() override;

  void ShowRewards(const RechargeActiveRow& row);
  void OnPress(bool pressed);
  void OnDrag(double x, double y);
  void OnClickItem(int itemId);
  void OnClickClaim();
  void OnClickRecharge();

  const RechargeActiveRow* m_Row = nullptr;
  int m_Tier = 0;
  bool m_PageLocked = false;  ///< A press turns one page at the most.
};

}  // namespace drossmere
