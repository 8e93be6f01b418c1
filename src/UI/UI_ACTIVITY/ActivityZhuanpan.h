#pragma once

#include <vector>

#include "UI/UI_ACTIVITY/PrizeWheel.h"
#include "host/Component.h"

namespace drossmere {

/// The wheel of a draw activity, turned once or ten times at a time.
class ActivityZhuanpan final : public Component {
 public:
  void InitializeItems(const ActivityInfo& activity);
  /// The server's answer to a turn: one prize, or ten. The wheel stops on the last.
  void OnBeginAnimation(const std::vector<PrizeRecord>& prizes);

 private:
  void OnStart() override;
  void OnHide() override;
  void Update() override;

  void OnClickExit();
  void OnClickOne();
  void OnClickTen();
  void OnClickPrize(int prizeId);
  void OnSpinEnd();
  /// While a turn runs, the blocker over the screen takes every tap.
  bool IsBlocked() const;

  PrizeWheel m_Wheel{16, 2};
  std::vector<ActivityInfo::Entry> m_Prizes;
  std::vector<PrizeRecord> m_Won;
  bool m_IsTen = false;
  Object m_Items;
  Object m_Blocker;
};

}  // namespace drossmere
