/*
 * Runs the month card and the sale of VIP time. The card's state is shared through
 * MoneyBoxAttribute: buying opens it or adds days, a claim pays the daily gold, and each turn of
 * the day uses up one day. Whatever changes its flags must then refresh the badge and the window.
 */
#include "headless/state/Privileges.h"

#include "Config/Globals.h"
#include "UI/UI_MONEY_BOX/MoneyBox.h"
#include "UI/UI_VIP/Vip.h"
#include "headless/server/Server.h"
#include "headless/state/Items.h"
#include "headless/state/Loader.h"
#include "headless/state/Rules.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/TABLE.h"
#include "host/stores/MoneyBoxAttribute.h"
#include "host/stores/PlayerInfo.h"
#include "host/stores/ValueAttribute.h"

namespace drossmere {

namespace headless {
namespace {

// The badge is 1 only while the card runs and today's gold is unclaimed.
void SetMonthCardBadge() {
  const MoneyBoxAttribute& card = MoneyBoxAttribute::Instance();
  ValueAttribute::Instance().MoneyBox.Set(card.IsOpen && card.TodayState ? 1 : 0);
}

void PayMonthCardDay() {
  MoneyBoxAttribute& card = MoneyBoxAttribute::Instance();
  // A second claim on the same day ends here without a prompt.
  if (!card.IsOpen || !card.TodayState) return;
  card.TodayState = false;
  AddItem(ITEM_ID::GOLD, Rules().monthCardDailyGold);
  SetMonthCardBadge();
  Get<MoneyBox>().UpdateInfo();
}

/// VIP points beyond a level's need carry on into the next level.
void AddVipPoints(int points) {
  PlayerInfo& player = PlayerInfo::Instance();
  player.IsVip = true;
  player.CurVipExp += points;
  // One purchase can pass several levels. With 90 points, a need of 100 and a next need of 40,
  // adding 60 gives 150, then 50 one level up, then 10 two levels up. A need of 0 stops the loop.
  while (player.MaxVipExp > 0 && player.CurVipExp >= player.MaxVipExp) {
    const VipRow* const next = TableManager::TableVip().GetElement(player.VipLevel + 1);
    if (!next) break;
    player.CurVipExp -= player.MaxVipExp;
    ++player.VipLevel;
    player.MaxVipExp = TABLE::IsInvalidInt32(next->Exp) ? 0 : next->Exp;
  }
}

// The code is an index into vipPeriods, so its range is checked before the cast and before any
// gold is taken.
void SellVipTime(int code) {
  const auto& periods = Rules().vipPeriods;
  if (code < 0 || code >= std::ssize(periods)) return ShowPrompt(kUnknown);
  const VipPeriod period = periods[static_cast<std::size_t>(code)];
  if (!PayOrRefuse({ITEM_ID::GOLD, period.gold})) return;
  AddVipPoints(period.days * Rules().vipPointsPerDay);
  Remark(Join("VIP time: ", period.days, period.days == 1 ? " day" : " days"));
  Get<Vip>().UpdatePlayerInfo();
  RefreshHub();
}

}  // namespace

void StartMonthCard() {
  MoneyBoxAttribute& card = MoneyBoxAttribute::Instance();
  // A card bought while one runs adds its days; today's gold stays claimed if it was.
  if (!card.IsOpen) card.TodayState = true;
  card.IsOpen = true;
  card.SurplusDays += Rules().monthCardDays;
  SetMonthCardBadge();
  Get<MoneyBox>().UpdateInfo();
}

void TurnMonthCardDay() {
  MoneyBoxAttribute& card = MoneyBoxAttribute::Instance();
  if (!card.IsOpen) return;
  // The day is counted down before the test, so a card with 1 day left closes now. Gold left
  // unclaimed yesterday is not carried over.
  card.IsOpen = --card.SurplusDays > 0;
  card.TodayState = card.IsOpen;
  SetMonthCardBadge();
  Get<MoneyBox>().UpdateInfo();
}

void AddPrivileges(Catalogue& catalogue) {
  catalogue.Event("vipbuy", "offer VIP time for sale",
                  [](const Arguments&) { GameUI::openUI(UI_VIP_BUY); });
}

void LoadPrivileges(Loader& load) { load.Player<MoneyBoxAttribute>("MoneyBoxAttribute"); }

}  // namespace headless

using namespace headless;

void GGameClientMessages::GetMoneyBoxRecharge() { SendSpending(Call(__func__), PayMonthCardDay); }

void GGameClientMessages::OpenVip(int periodCode) {
  SendSpending(Call(__func__, periodCode), [=] { SellVipTime(periodCode); });
}

}  // namespace drossmere
