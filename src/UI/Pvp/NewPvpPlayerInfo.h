#pragma once

#include "host/Component.h"
#include "host/stores/PvpAttribute.h"

namespace drossmere {

/// An opponent's window on the PVP map: change the opponent, or attack.
class NewPvpPlayerInfo final : public Component {
 public:
  void SetInfo(const PvpOpponentDetailInfo& info);

 private:
  void OnStart() override;
  void OnClickChange();
  void OnClickFighting();

  PvpOpponentDetailInfo m_Info;
};

}  // namespace drossmere
