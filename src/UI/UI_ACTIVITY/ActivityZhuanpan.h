#pragma once

#include <deque>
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
  /// Turns the wheel for the first answer that waits.
  void BeginTurn();
  void OnSpinEnd();
  /// While a turn runs, the blocker over the screen takes every tap.
  bool IsBlocked() const;

  /// A paid turn: its prizes, and the slot that it stops on.
  struct Turn {
    std::vector<PrizeRecord> prizes;
    int slot = 0;
  };

  PrizeWheel m_Wheel{16, 2};
  std::vector<ActivityInfo::Entry> m_Prizes;
  /// The turn under way, then those whose answers came meanwhile: each is shown and reported.
  std::deque<Turn> m_Turns;
  Object m_Items;
  Object m_Blocker;
};

}  // namespace drossmere
