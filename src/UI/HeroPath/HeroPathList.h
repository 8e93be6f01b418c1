#pragma once

#include "host/Component.h"

namespace drossmere {

/// Lists the heroes who can be invited before the ladder's first battle.
class HeroPathList final : public Component {
 public:
  /// Fills the list, once the host has it.
  void Init();

 private:
  void OnStart() override;
};

}  // namespace drossmere
