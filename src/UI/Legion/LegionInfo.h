#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "host/Component.h"
#include "host/PromptManager.h"

namespace drossmere {

/// The coins of the player's next coin donation: each one of the day costs twice the one before.
/// None without a donation row for the player's level.
std::optional<std::int64_t> CoinDonationCost();

/// The information tab of the legion hub: the legion's figures, its notice and the two kinds of
/// donation.
class LegionInfo final : public Component {
 public:
  /// Shows everything anew from the stores.
  void Init();
  /// Shows the donations anew.
  void InitDonate();
  /// Follows the notice as it is typed: a notice taller than its area scrolls to its end.
  void OnInputCheck(const std::string& text);
  /// Only the leader and the officers may edit the notice.
  bool OnCheckInput() const;

 private:
  void OnStart() override;
  void InitFigures();
  void OnClickSend();
  void OnClickMoney();
  void OnClickGoods();
  void OnAnswerBuyGoods(PromptButton button);
  void SendMoney();

  Input m_Notice;
  ScrollPanel m_NoticeArea;
};

}  // namespace drossmere
