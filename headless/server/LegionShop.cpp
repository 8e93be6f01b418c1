/*
 * Serves the legion shop: it renews the offer for a price and sells goods from it. The offer in
 * LegionShopOffer maps each goods id to whether it has been bought. Both requests finish by
 * sending the offer and redrawing it, whether or not the payment or sale went through, so the shop
 * shows the server's state.
 */
#include "headless/state/LegionShop.h"

#include "Config/Globals.h"
#include "Config/Screens.h"
#include "UI/Legion/LegionShop.h"
#include "UI/Legion/LegionShopRules.h"
#include "UI/Legion/LegionStarTips.h"
#include "headless/server/Server.h"
#include "headless/server/Tips.h"
#include "headless/state/Items.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataLegion.h"
#include "host/stores/ValueAttribute.h"
#include "host/tables/LegionConfig.h"
#include "host/tables/LegionShops.h"

namespace drossmere {

namespace headless {

namespace {

/// What the hub shows of the offer, if it is open.
void ShowOffer() {
  if (!IsOpen(UI_LEGIONUI)) return;
  Get<LegionShop>().Init();
  Get<LegionShop>().UpdateRefresh();
}

void Refresh() {
  const LegionConfigRow* const settings = TableManager::TablelegionConfig().GetElement(1);
  if (!settings) return ShowPrompt(kUnknown);
  // Nothing changes unless the refresh items are paid; only then does the count rise and a new
  // offer replace the old.
  if (!PayOrRefuse({ITEM_ID::FRESH_ID, settings->freshNum})) return;
  ++Store<LegionShopOffer>().refreshCount;
  RenewLegionShop();
}

void Sell(int goodsId) {
  auto& offer = Store<LegionShopOffer>().offer;
  const auto onOffer = offer.find(goodsId);
  const LegionGoodsRow* const goods = TableManager::TableLegionStore().GetElement(goodsId);
  // The goods must be both in the current offer and in the table, as the price comes from the
  // table row.
  if (onOffer == offer.end() || !goods) return ShowPrompt(kUnknown);
  if (onOffer->second) return ShowPrompt(PromptType::ITEM_BUY_LIMIT);
  // Marked as bought only when BuyGoods succeeds, so goods the player could not pay for stay on
  // sale.
  if (BuyGoods(*goods, LegionPrice(*goods))) onOffer->second = true;
}

}  // namespace

void RefreshLegionShop() {
  ValueAttribute::Instance().LegionShop.Set(1);
  ShowOffer();
}

void AddLegionShop(Catalogue& catalogue) {
  catalogue.Sample(UI_LEGION_STAR_TIPS, [] {
    GameUI::openUI(UI_LEGIONUI);
    Open<LegionStarTips>().Init();
  });
}

}  // namespace headless

using namespace headless;

void GGameClientMessages::AskLegionShop(int kind) {
  SendSpending(Call(__func__, kind), [kind] {
    if (!DataLegion::Instance().InLegion()) return ShowPrompt(PromptType::NEED_HAVE_LEGION);
    // Only kind 1 pays for a new offer. Other kinds, like a refused refresh, get the present one.
    if (kind == 1) Refresh();
    SendLegionShop();
    ShowOffer();
  });
}

void GGameClientMessages::BuyLegionShop(int goodsId) {
  SendSpending(Call(__func__, goodsId), [goodsId] {
    Sell(goodsId);
    SendLegionShop();
    ShowOffer();
  });
}

}  // namespace drossmere
