#pragma once

#include "host/Component.h"
#include "host/stores/RechargeAttribute.h"

namespace drossmere {

/// What a gift pack holds and what it is worth, and its purchase.
class RechargeGift final : public Component {
 public:
  void Init(const RechargeGiftInfo& gift);

 private:
  void OnStart() override;
  void OnClickBuy();

  RechargeGiftInfo m_Gift;
};

}  // namespace drossmere
