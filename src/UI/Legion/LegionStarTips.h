#pragma once

#include "host/Component.h"

namespace drossmere {

/// How far the legion's refreshes have gone towards the shop's last luck star.
class LegionStarTips final : public Component {
 public:
  void Init();

 private:
  void OnStart() override;
};

}  // namespace drossmere
