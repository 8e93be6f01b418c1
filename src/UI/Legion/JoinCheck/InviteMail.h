#pragma once

#include <cstdint>

#include "host/Component.h"

namespace drossmere {

/// The message that goes with an invitation into the legion.
class InviteMail final : public Component {
 public:
  void Init(std::int64_t playerId);

 private:
  void OnStart() override;
  void OnClickOK();

  std::int64_t m_PlayerId = 0;
};

}  // namespace drossmere
