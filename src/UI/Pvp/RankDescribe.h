#pragma once

#include "host/Component.h"

namespace drossmere {

/// The list of military ranks.
class RankDescribe final : public Component {
 private:
  void OnStart() override;
};

}  // namespace drossmere
