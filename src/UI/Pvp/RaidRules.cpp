/*
 * Decides whether a raid may start and works out the cost, feat and win rate that several screens
 * show. AttemptAttack looks at the attacks left before the shield, so a player with none is
 * offered a purchase without being asked to give up the shield.
 */
#include "UI/Pvp/RaidRules.h"

#include <utility>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/TABLE.h"
#include "host/Util.h"
#include "host/stores/DataCountInfo.h"
#include "host/stores/PlayerInfo.h"
#include "host/stores/ShopAttribute.h"

namespace drossmere {

namespace {

constexpr PromptType kConfirmBuyAttacks{10007};
constexpr int kMatchCostPerLevel = 10;

void OnBuyAttacksBox(PromptButton button) {
  if (button == PromptButton::Confirm && Util::CheckItem(ITEM_ID::PVP_TOKEN, 1)) {
    GGameClientMessages::BuyPvpCount();
  }
}

}  // namespace

void BuyAttacks() {
  const int left = DataCountInfo::getCount(Counter::PvpPurchasesLeft);
  if (left <= 0) return ShowPrompt(PromptType::PVP_BUY_ENOUGH);
  const int cap = DataCountInfo::getMaxCount(Counter::PvpPurchasesLeft);
  // With a cap of 5 and 2 purchases left, the prompt is given 3 used out of 5.
  ShowPrompt(kConfirmBuyAttacks, OnBuyAttacksBox, ShopAttribute::GetPvpCountNeedItem(), cap - left,
             cap);
}

void AttemptAttack(Action attack) {
  if (DataCountInfo::getCount(Counter::PvpAttacksLeft) <= 0) return BuyAttacks();
  if (PlayerInfo::Instance().ShieldOverTimeCallBack.IsOver()) return attack();
  // The answer comes after this function has returned, so the prompt's callback owns the action.
  // Any button but Confirm drops it.
  ShowPrompt(PromptType::SHIELD_DESTROY, [attack = std::move(attack)](PromptButton button) {
    if (button == PromptButton::Confirm) attack();
  });
}

int MatchCost() { return PlayerInfo::Instance().Level * kMatchCostPerLevel; }

Text NextRankFeat() {
  const RankRow* rank = PlayerInfo::Instance().RankData();
  if (rank && TABLE::IsInvalidInt32(rank->Exp)) {
    // The top rank has no Exp of its own, so the row one index below supplies the feat. If that
    // row is missing too, the result is a dash.
    rank = TableManager::TableRank().GetElement(rank->index - 1);
  }
  if (!rank || TABLE::IsInvalidInt32(rank->Exp)) return "-";
  return rank->Exp;
}

int WinRate() {
  const PlayerInfo& player = PlayerInfo::Instance();
  // This also keeps the division below from dividing by zero. Afterwards 3 wins in 4 raids give 3
  // * 100 / 4 = 75.
  if (player.FightingCount <= 0) return 100;
  return static_cast<int>(ScaleDown(player.VictoryCount, 100, player.FightingCount));
}

}  // namespace drossmere
