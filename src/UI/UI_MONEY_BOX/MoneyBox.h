#pragma once

#include <optional>
#include <string>

#include "host/Component.h"

namespace drossmere {

/// The month card: its price, the days left on it and the claim of the day's reward.
class MoneyBox final : public Component {
 public:
  /// Redraws the window from the month card's state.
  void UpdateInfo();

 private:
  void OnStart() override;
  void OnShow() override;
  void UpdatePrice();
  void OnClickBuy();
  void OnClickClaim();

  std::optional<std::string> m_MonthCardName;  ///< The product id of the card in the catalogue.
};

}  // namespace drossmere
