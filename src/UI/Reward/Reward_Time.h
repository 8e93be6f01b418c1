#pragma once

#include "host/Component.h"

namespace drossmere {

/// The lucky wheel: a light runs round twelve prizes and stops on the one that the server chose.
class Reward_Time final : public Component {
 public:
  /// The server's answer to a turn: the slot of the prize, from 1 to 12, and how many.
  void OnBeginAnim(int slot, int amount);
  /// Today's turns are used up.
  void TimeRewardOver();

  /// The reward window stays put while the light runs.
  bool IsSpinning() const { return m_bAnim; }

 private:
  void OnStart() override;
  void OnHide() override;
  void Update() override;

  void ShowGreyed();
  void OnClickStart();
  void Light(int slot);
  void OnSpinEnd();
  /// Puts out the light of a turn that has ended, unless another turn has moved it.
  void PutOutLight(int slot);
  void ShowPrize(int slot, int amount);

  Object m_Slots;
  Object m_Start;
  int m_LitSlot = 0;  ///< 0 before the first turn.
  int m_StepsLeft = 0;
  int m_PrizeSlot = 0;
  int m_PrizeAmount = 0;
  bool m_bAnim = false;
  double m_StepTimer = 0;
  int m_Speed = 1;
};

}  // namespace drossmere
