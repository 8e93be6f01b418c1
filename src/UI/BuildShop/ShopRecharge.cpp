#include "UI/BuildShop/ShopRecharge.h"

#include <algorithm>
#include <string>

#include "Config/Globals.h"
#include "Config/Rows.h"
#include "UI/BuildShop/ShopGoods.h"
#include "host/Common.h"
#include "host/Tween.h"
#include "host/Util.h"
#include "host/stores/DataCountInfo.h"
#include "host/stores/DataItem.h"

namespace drossmere {

namespace {

constexpr int kRowsThatFit = 3;
constexpr double kBannerSeconds = 2;
constexpr double kFlightSeconds = 0.5;
constexpr Vector3 kOffScreen{-1000, 0, 0};

bool IsSoldHere(const StoreProductInfo& product) {
  const auto contains = [&](std::string_view text) {
    return product.index.find(text) != std::string::npos;
  };
  return !contains(Common::MONTH_CARD_NAME) && !contains(Common::RECHARGE_GIFT);
}

/// The grid sorts by name: packs below 10000 first, then the products, each cheapest first.
std::string CardName(double price) {
  // Six digits name every price that the grid sorts; one outside them sorts at an end.
  constexpr double kTopName = 999999;
  const double named = price >= 0 ? std::min(price, kTopName) : 0;
  return "Item" + ZeroPadded(static_cast<std::int64_t>(named), 6);
}

}  // namespace

void ShopRecharge::OnStart() {
  m_Banner = Find("Panel/PlanPanel");
  m_Plane = Find("Panel/PlanPanel/Air");
  BindClick("Panel/WindowBg/Close", &ShopRecharge::OnClickClose);
  BindClick("Panel/PlanPanel/Collider", &ShopRecharge::OnClickBanner);

  const auto panel = Find<ScrollPanel>("Panel/List");
  const auto grid = panel.FindChild<Grid>("Grid");
  const Object cardTemplate = Find("Panel/ShopItem");
  grid.ClearChildren();
  panel.ResetPosition();
  const auto add = [&](double price) {
    const auto card = AddRow<ShopGoods>(grid, cardTemplate, CardName(price));
    panel.DragWith(card->Root());
    return card;
  };
  for (const StoreProductInfo& product : Platform::Recharge::Datas()) {
    if (IsSoldHere(product)) add(10000 + product.Price)->InitRecharge(product);
  }
  for (const RechargeGiftInfo& gift : RechargeAttribute::Gifts()) {
    add(gift.price)->InitRechargeGift(gift);
  }
  Util::ClosePanelSlide(kRowsThatFit, grid, panel);
  grid.Reposition();
}

void ShopRecharge::OnShow() {
  m_Showing.Renew();
  m_Flying = false;
  m_Flown = false;
  const bool isFirstPurchase = DataCountInfo::getCount(Counter::RechargesMade) == 0;
  m_Banner.SetActive(isFirstPurchase);
  if (isFirstPurchase) {
    addTimeCallBack(kBannerSeconds, WhileCurrent(m_Showing, &ShopRecharge::OnBannerTimer));
  }
  Find<Label>("Panel/Gold/Label").SetLabelText(DataItem::GetItemCount(ITEM_ID::GOLD));
}

void ShopRecharge::OnBannerTimer() {
  if (!m_Flown) OnClickBanner();
}

void ShopRecharge::OnClickBanner() {
  if (m_Flying) return;
  m_Flying = true;
  Util::TweenPositionBegin(m_Plane, kFlightSeconds, kOffScreen)
      .OnFinished(WhileCurrent(m_Showing, &ShopRecharge::OnPlaneGone));
}

void ShopRecharge::OnPlaneGone() {
  m_Banner.SetActive(false);
  m_Plane.SetLocalPositionX(0);
  m_Flying = false;
  m_Flown = true;
}

}  // namespace drossmere
