#pragma once

#include <array>

#include "host/Component.h"
#include "host/tables/Rewards.h"

namespace drossmere {

/// The popup of one login day: what it gives, and the claim of today's reward.
class LoginRewardInfo final : public Component {
 public:
  void Init(const LoginRewardRow& day);

 private:
  static constexpr int kSlots = 10;

  /// Why a day cannot be claimed.
  enum class Refusal { Taken, TooEarly };

  void OnStart() override;
  void OnClickClaim();
  void ResetSlots() const;

  std::array<Object, kSlots> m_Slots;
  bool m_CanClaim = false;
  Refusal m_Refusal = Refusal::TooEarly;
};

}  // namespace drossmere
