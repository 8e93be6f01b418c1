/*
 * Answers for the whole window by asking the wheel's own component.
 */
#include "UI/Reward/RewardRules.h"

#include "Config/Screens.h"
#include "UI/Reward/Reward_Time.h"

namespace drossmere {

bool IsWheelSpinning() { return Get<Reward_Time>().IsSpinning(); }

}  // namespace drossmere
