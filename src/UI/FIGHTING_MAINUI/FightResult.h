#pragma once

#include "host/Component.h"

namespace drossmere {

/// The stars, from 0 to 3, of the battle that has just ended.
int BattleStars(bool win);

/// A battle's outcome, with its stars, rewards and losses.
class FightResult final : public Component {
 public:
  void SetValue(bool win);

 private:
  void OnStart() override;
  void AnimateStar(int number) const;
  void ShowDeadSoldiers() const;
  void ShowRewards() const;
  void OnClickOK();

  Checkbox m_Result;
  Label m_NoLoss;
};

}  // namespace drossmere
