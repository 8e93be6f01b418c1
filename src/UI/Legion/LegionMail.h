#pragma once

#include <cstdint>
#include <string_view>

#include "host/Component.h"

namespace drossmere {

/// Writes a mail to one player, or to every member of the player's legion.
class LegionMail final : public Component {
 public:
  /// Addresses the mail, with 0 to the whole legion, and empties what was typed.
  void Init(std::int64_t playerId, std::string_view name);

 private:
  void OnStart() override;
  void OnClickSend();

  std::int64_t m_PlayerId = 0;
};

}  // namespace drossmere
