#pragma once

#include <vector>

#include "host/Component.h"
#include "host/stores/CorpsAttribute.h"

namespace drossmere {

/// Picks units, one a tap, to give to the legion's boss.
class LegionBossDonate final : public Component {
 public:
  void Init();

 private:
  /// A corps type on offer in this visit.
  struct Entry {
    PlayerCorpsInfo corps;
    int chosen = 0;
    Label count;
  };

  void OnStart() override;
  void OnShow() override;
  void OnHide() override;
  void OnClickItem(int corpsIndex);
  void OnClickDonate();
  void ShowPlayerDonate();

  std::vector<Entry> m_Entries;
  int m_VisitValue = 0;
};

}  // namespace drossmere
