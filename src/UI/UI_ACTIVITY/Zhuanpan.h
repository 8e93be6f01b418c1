#pragma once

#include <vector>

#include "UI/UI_ACTIVITY/PrizeWheel.h"
#include "host/Component.h"

namespace drossmere {

/// The prize wheel after a won battle: one free turn, then back to the city.
class Zhuanpan final : public Component {
 public:
  /// Lays out the prizes that the host keeps for the battle.
  void InitItemsByPve();
  /// Lays out a draw activity's prizes instead; no screen opens the wheel so.
  void InitializeItems(const ActivityInfo& activity);
  void OnBeginAnimation(int prizeId, int amount);

 private:
  void OnStart() override;
  void Update() override;

  void OnClickSpin();
  void OnSpinEnd();
  void OnClickLeave();

  PrizeWheel m_Wheel{8, 2.5};
  std::vector<ActivityInfo::Entry> m_Prizes;
  bool m_IsPve = true;
  PrizeRecord m_Prize;
  Object m_Items;
  Object m_Blocker;
};

}  // namespace drossmere
