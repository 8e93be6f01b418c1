#pragma once

#include "host/Component.h"
#include "host/tables/HeroPath.h"

namespace drossmere {

/// Shows the enemies of the ladder's present battle, and starts it.
class HeroPathInfo final : public Component {
 public:
  void Init(const HeroPathRow& battle);

 private:
  void OnStart() override;
  void OnClickAttack();

  const HeroPathRow* m_TableData = nullptr;
};

}  // namespace drossmere
