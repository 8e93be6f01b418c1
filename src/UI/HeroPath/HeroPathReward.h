#pragma once

#include "host/Component.h"
#include "host/tables/HeroPath.h"

namespace drossmere {

/// Shows the coins that a ladder box pays for one, two and three stars, and opens it.
class HeroPathReward : public Component {
 public:
  virtual void Init(const HeroPathRow& box);

 private:
  void OnStart() override;
  void OnClickOpen();

  const HeroPathRow* m_TableData = nullptr;
};

}  // namespace drossmere
