#pragma once

#include "host/Component.h"
#include "host/PromptManager.h"

namespace drossmere {

/// The legion hub's shop tab: the offer, its luck and refresh, and the player's contribution.
class LegionShop final : public Component {
 public:
  /// Fills the luck, the tickets and the goods from the offer that the host holds.
  void Init();
  /// Rewrites the tickets and the contribution.
  void UpdateRefresh();

 private:
  void OnStart() override;
  void OnShow() override;
  void FillGoods(Object row, int goodsId, bool isBought);
  void OnClickBuy(int goodsId);
  void OnClickGoods(int itemId, int goodsId);
  void OnClickRefresh();
  void OnConfirmRefresh(PromptButton button, int tickets);
  void OnClickLuck();
};

}  // namespace drossmere
