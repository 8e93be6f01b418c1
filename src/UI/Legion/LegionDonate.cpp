/*
 * Shows what a coin donation costs and earns, and sends a donation when one of the three buttons
 * is clicked. OnStart ends with Init, which binds nothing and so can be called again to renew the
 * labels alone.
 */
#include "UI/Legion/LegionDonate.h"

#include <optional>

#include "UI/Legion/LegionInfo.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataCountInfo.h"
#include "host/stores/PlayerInfo.h"
#include "host/tables/Legion.h"

namespace drossmere {

void LegionDonate::OnStart() {
  LuaUIEventListener::onClick(Find("Money"), [] { GGameClientMessages::DonateMoney(); });
  LuaUIEventListener::onClick(Find("Goods"), [] { GGameClientMessages::DonateGoods(); });
  LuaUIEventListener::onClick(Find("MaxGoods"), [] { GGameClientMessages::DonateMaxGoods(); });
  Init();
}

void LegionDonate::Init() {
  const LegionPlayerExpRow* const row =
      TableManager::TableLegionPlayerExp().GetElement(PlayerInfo::Instance().Level);
  const std::optional<std::int64_t> cost = CoinDonationCost();
  // The cost comes from the function that the information tab uses, so both show the same price.
  // Without a row for the level, all three labels keep their text.
  if (!row || !cost) return;
  Find<Label>("Cost").SetLabel(*cost);
  Find<Label>("Reward").SetLabel(row->exp);
  Find<Label>("Count").SetLabel(DataCountInfo::getCount(Counter::LegionCoinDonations),
                                DataCountInfo::getMaxCount(Counter::LegionCoinDonations));
}

}  // namespace drossmere
