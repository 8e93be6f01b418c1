#pragma once

#include "host/Component.h"

namespace drossmere {

/// A hero now and after its next star. Closing it goes back to the growth window.
class HeroUpgradeInfo final : public Component {
 public:
  void Init(int tableId);

 private:
  void OnStart() override;
  void OnClickBack();
};

}  // namespace drossmere
