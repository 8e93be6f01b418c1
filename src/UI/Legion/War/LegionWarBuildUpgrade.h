#pragma once

#include "host/Component.h"

namespace drossmere {

/// Upgrades a war building of the own camp with the legion's war funds.
class LegionWarBuildUpgrade final : public Component {
 public:
  void Init(int buildId);

 private:
  void OnStart() override;
  void OnClickUpgrade();

  int m_BuildId = 0;
  Checkbox m_Unavailable;
};

}  // namespace drossmere
