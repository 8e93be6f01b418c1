/*
 * Builds the list of offers once in OnStart and restarts the first-purchase banner at each OnShow.
 * Store products and gift packs are merged into one list, and the price in a card's name gives the
 * grid its order. The banner leaves by a tap or by its timer; both go through OnClickBanner, whose
 * flight ends in OnPlaneGone. m_Flying and m_Flown tell these callbacks how far the banner has
 * got.
 */
#include "UI/BuildShop/ShopRecharge.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Config/Globals.h"
#include "Config/Rows.h"
#include "UI/BuildShop/ShopGoods.h"
#include "host/Common.h"
#include "host/LuaManager.h"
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
  // Text sorts like numbers only at equal width, hence the clamp to six digits: 4.99 gives
  // Item000004 and 10004.99 gives Item010004. The fraction is cut, so 4.10 and 4.99 share a name.
  const double named = price >= 0 ? std::min(price, kTopName) : 0;
  return "Item" + ZeroPadded(static_cast<std::int64_t>(named), 6);
}

}  // namespace

void ShopRecharge::OnStart() {
  m_Banner = Find("Panel/PlanPanel");
  m_Plane = Find("Panel/PlanPanel/Air");
  BindClick("Panel/WindowBg/Close", &ShopRecharge::OnClickClose);
  BindClick("Panel/PlanPanel/Collider", &ShopRecharge::OnClickBanner);

  // Products and packs share the list; a card shows one of them.
  struct Offer {
    double price;
    const StoreProductInfo* product = nullptr;
    const RechargeGiftInfo* gift = nullptr;
  };
  std::vector<Offer> offers;
  for (const StoreProductInfo& product : Platform::Recharge::Datas()) {
    // The added 10000 serves the sorting alone; the card is filled from the product and its own
    // price.
    if (IsSoldHere(product)) offers.push_back({10000 + product.Price, &product});
  }
  for (const RechargeGiftInfo& gift : RechargeAttribute::Gifts()) {
    offers.push_back({gift.price, nullptr, &gift});
  }

  const auto panel = Find<ScrollPanel>("Panel/List");
  const auto grid = panel.FindChild<Grid>("Grid");
  panel.ResetPosition();
  FillGrid(
      grid, Find("Panel/ShopItem"), offers,
      [](const Offer& offer) { return CardName(offer.price); },
      [panel](Object row, const Offer& offer) {
        const auto card = LuaManager::AddComponent<ShopGoods>(row);
        panel.DragWith(row);
        if (offer.product) {
          card->InitRecharge(*offer.product);
        } else {
          card->InitRechargeGift(*offer.gift);
        }
      });
  Util::ClosePanelSlide(kRowsThatFit, grid, panel);
}

void ShopRecharge::OnShow() {
  // Renewed before the flags are cleared, so that a timer from an earlier showing cannot send off
  // the new banner.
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
  // Once the banner has gone, a late timer must not start a second flight. During a flight
  // OnClickBanner itself ignores the call.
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
