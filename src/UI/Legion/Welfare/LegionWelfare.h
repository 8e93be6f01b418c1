#pragma once

#include "host/Component.h"

namespace drossmere {

/// What each legion level brings, the levels that the legion has reached set apart.
class LegionWelfare final : public Component {
 public:
  void Init();

 private:
  void OnStart() override;
};

}  // namespace drossmere
