#include "UI/Reward/RewardRules.h"

namespace drossmere {

// The reward window has no lucky-wheel tab of its own yet, so nothing spins.
bool IsWheelSpinning() { return false; }

}  // namespace drossmere
