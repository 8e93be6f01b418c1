#pragma once

#include "host/Component.h"

namespace drossmere {

/// The player's card: who they are, their account, and the way to the settings.
class PlayerInfoUI final : public Component {
 private:
  void OnStart() override;
  void OnShow() override;
  void Update() override;

  void ShowAccount();
  void UpdateTime();

  Object m_Facts;
  double m_UpdateTime = 0;  ///< When the server's time was last shown.
};

}  // namespace drossmere
