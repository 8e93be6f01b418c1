#pragma once

#include "host/Component.h"

namespace drossmere {

/// Asks the legion mates for coins, with a few words to them.
class MoneyAssist final : public Component {
 public:
  /// Shows the coins asked for so far against what may be.
  void Init();

 private:
  void OnStart() override;
  void OnShow() override;
  void OnClickSend();
};

}  // namespace drossmere
