#pragma once

#include "UI/HeroPath/HeroPathReward.h"

namespace drossmere {

/// The window of a ladder box that holds items as well as coins.
class HeroPathRewardItem final : public HeroPathReward {
 public:
  void Init(const HeroPathRow& box) override;
};

}  // namespace drossmere
