/*
 * Draws the month card window and sends its two requests, the purchase and the day's claim.
 * OnStart has to look up the card's product id before the first draw, because both the price and
 * the purchase rest on it. The claim changes nothing here by itself; its answer redraws the window
 * through UpdateInfo.
 */
#include "UI/UI_MONEY_BOX/MoneyBox.h"

#include <string_view>

#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/Platform.h"
#include "host/logger.h"
#include "host/stores/MoneyBoxAttribute.h"

namespace drossmere {

namespace {

constexpr std::string_view kStandardPrice = "$14.99";
constexpr double kBuyBesideClaimX = 120;

}  // namespace

void MoneyBox::OnStart() {
  m_MonthCardName.reset();
  for (const StoreProductInfo& product : Platform::Recharge::Datas()) {
    // The first id that contains the name wins. Without a match the field stays empty, so the
    // standard price is shown and Buy only logs an error.
    if (product.index.find(Common::MONTH_CARD_NAME) != std::string::npos) {
      m_MonthCardName = product.index;
      break;
    }
  }
  BindClick("Panel/Buy", &MoneyBox::OnClickBuy);
  BindClick("Panel/Claim/Button", &MoneyBox::OnClickClaim);
  BindClick("Panel/Bg/Close", &MoneyBox::OnClickClose);
  UpdateInfo();
}

void MoneyBox::OnShow() { UpdatePrice(); }

void MoneyBox::UpdateInfo() {
  const MoneyBoxAttribute& card = MoneyBoxAttribute::Instance();
  const Object claim = Find("Panel/Claim");
  claim.SetActive(card.IsOpen);
  const Object buy = Find("Panel/Buy");
  if (card.IsOpen) {
    Find<Label>("Panel/Claim/Days").SetLabel(card.SurplusDays);
    Find("Panel/Claim/Button").SetActive(card.TodayState);
    Find("Panel/Claim/Claimed").SetActive(!card.TodayState);
    buy.SetLocalPositionX(kBuyBesideClaimX);
  } else {
    // Undoes the shift to 120 of an earlier call that found the card open.
    buy.SetLocalPositionX(0);
  }
  UpdatePrice();
}

void MoneyBox::UpdatePrice() {
  const std::optional<SkuDetails> details =
      m_MonthCardName ? Platform::GetSkuDetails(*m_MonthCardName) : std::nullopt;
  Find<Label>("Panel/Buy/Price").SetLabelText(details ? details->price : kStandardPrice);
}

void MoneyBox::OnClickBuy() {
  if (!m_MonthCardName) {
    logger::error("找不到月卡相关商品");
    return;
  }
  GGameClientMessages::OnRecharge(*m_MonthCardName);
}

void MoneyBox::OnClickClaim() { GGameClientMessages::GetMoneyBoxRecharge(); }

}  // namespace drossmere
