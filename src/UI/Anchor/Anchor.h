#pragma once

#include <vector>

#include "host/BoundValue.h"
#include "host/Component.h"

namespace drossmere {

/// The inbox: reports of the player's attacks, of attacks on the player, and mail, a tab each.
class Anchor final : public Component {
 public:
  /// Rebuilds the three tabs, or, while the inbox is not shown, rebuilds them at its next showing.
  void Initialize();

 private:
  void OnStart() override;
  void OnShow() override;
  /// A selected tab counts as read.
  void OnTabChanged(bool checked, BoundValue unread);

  bool m_Changed = false;  ///< A refresh waits for the next showing.
};

}  // namespace drossmere
