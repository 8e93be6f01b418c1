#pragma once

#include "host/Component.h"
#include "host/stores/HeroPathAttribute.h"

namespace drossmere {

/// Has the player choose which troops join the ladder's army.
class HeroPathCorps final : public Component {
 private:
  void OnStart() override;
  void ShowOffer(Object cell, const HeroPathRecruitInfo& offer);
  void OnClickItem(Object cell, int baseId);
  void OnClickConfirm();

  int m_TableId = 0;  ///< The chosen type's base id; 0 while there is none.
};

}  // namespace drossmere
