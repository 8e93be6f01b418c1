#pragma once

#include <cstdint>
#include <optional>

#include "host/Component.h"

namespace drossmere {

/// The lucky wheel's secret chest, opened as it is or with a luck key.
class SecretBox final : public Component {
 public:
  /// Shows what the luck choice costs: a key, or gold while none is held.
  void Init();

 private:
  void OnStart() override;
  void OnShow() override;

  void OnClickNormal();
  void OnClickLuck();
  /// The key's price, from the first goods that sell it; nothing when none do.
  std::optional<std::int64_t> FindKeyPrice();

  std::optional<std::int64_t> m_KeyPrice;  ///< In gold, for a player without a key.
};

}  // namespace drossmere
