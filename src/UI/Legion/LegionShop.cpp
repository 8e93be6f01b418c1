/*
 * Draws the shop's offer with its luck stars, prices and tickets, and sends purchases and
 * refreshes to the host. Init draws from the offer in DataLegion and fills each row through
 * FillGoods, while UpdateRefresh rewrites only the numbers that the player's own items decide. A
 * refresh goes out at once when the tickets suffice, and otherwise by way of a prompt and
 * OnConfirmRefresh. Discounts and the luck goal come from the shared shop rules, so that other
 * windows can show the same numbers.
 */
#include "UI/Legion/LegionShop.h"

#include <array>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "Config/Rows.h"
#include "Config/Screens.h"
#include "UI/Legion/LegionShopRules.h"
#include "UI/Legion/LegionStarTips.h"
#include "UI/Tips/EquipTips.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/TABLE.h"
#include "host/logger.h"
#include "host/stores/DataItem.h"
#include "host/stores/DataLegion.h"
#include "host/tables/Items.h"
#include "host/tables/LegionConfig.h"

namespace drossmere {

namespace {

constexpr PromptType kBuyTickets{10010};

constexpr const char* kGrid = "Panel/Shop/Scroll/Grid";

/// Row 1 holds the shop's settings; without it the luck and the tickets stay as they are.
const LegionConfigRow* Settings() { return TableManager::TablelegionConfig().GetElement(1); }

/// Thresholds that are unset are never reached.
bool Reaches(int refreshes, int threshold) {
  return !TABLE::IsInvalidInt32(threshold) && refreshes >= threshold;
}

bool HasQualityBackground(ITEMTYPE type) {
  return type == ITEMTYPE::Equip || type == ITEMTYPE::Medal || type == ITEMTYPE::Equip_Debris;
}

}  // namespace

void LegionShop::OnStart() {
  BindClick("Panel/Shop/Refresh", &LegionShop::OnClickRefresh);
  BindClick("Panel/Shop/Luck", &LegionShop::OnClickLuck);
  Util::SetCountDown(Find<Label>("Panel/Shop/Time"), DataLegion::Instance().LegionShopTimeCallBack);
}

// Init does not write the contribution, so it is brought up to date here.
void LegionShop::OnShow() { UpdateRefresh(); }

void LegionShop::Init() {
  const LegionConfigRow* const settings = Settings();
  // The goods are filled further down, so without the settings row they stay as they are too.
  if (!settings) return;
  const DataLegion& legion = DataLegion::Instance();
  const int refreshes = legion.RefreshCount;
  const Int3 luck = settings->luckVal;

  // The goal is the third threshold, so the bar fills at the refresh that lights the last star.
  const int full = LuckGoal(*settings);
  Find<Slider>("Panel/Shop/Luck").SetValue(Fraction(refreshes, full));
  Find<Label>("Panel/Shop/Luck/Label").SetLabel(refreshes, full);
  Find<Label>("Panel/Shop/Refresh/Label")
      .SetLabel(DataItem::GetItemCount(ITEM_ID::FRESH_ID), settings->freshNum);
  // With thresholds of 10, 30 and 60 and 35 refreshes, the first two stars take "Star1", the third
  // takes "Star2", and the bar stands at 35 of 60.
  const std::array thresholds{luck.field1, luck.field2, luck.field3};
  for (std::size_t star = 0; star < thresholds.size(); ++star) {
    Find<Sprite>(Join("Panel/Shop/Stars/Star", star + 1))
        .SetSpriteName(Reaches(refreshes, thresholds[star]) ? "Star1" : "Star2");
  }

  FillGrid(
      Find<Grid>(kGrid), Find("Panel/Shop/Item"), legion.LegionShop,
      [](const auto& goods) { return Join("Goods", goods.first); },
      [this](Object row, const auto& goods) {
        const auto& [goodsId, isBought] = goods;
        row.SetLocalScale({1, 1, 1});
        FillGoods(row, goodsId, isBought);
      });
}

void LegionShop::FillGoods(Object row, int goodsId, bool isBought) {
  const auto buy = row.FindChild<Button>("Buy");
  buy.SetActive(!isBought);
  row.FindChild("Bought").SetActive(isBought);
  // The handler carries the goods id, so a click does not depend on where the row stands in the
  // grid.
  if (!isBought) BindClick(buy, &LegionShop::OnClickBuy, goodsId);

  const int percent = ShopDiscountPercent(goodsId);
  const Object badge = row.FindChild("Discount");
  if (percent < 100) {
    badge.SetActive(true);
    // The percent is what the player pays, while the badge shows what is taken off: 80 gives 20.
    // The percent can be as low as the smallest int, and 100 minus that would overflow an int,
    // hence the 64 bits.
    badge.FindChild<Label>("Label").SetLabel(100 - static_cast<std::int64_t>(percent));
  }

  const LegionGoodsRow* const goods = TableManager::TableLegionStore().GetElement(goodsId);
  // The buttons and the badge are already set at this point; the price, name and icon keep what
  // the row had.
  if (!goods) return logger::error(Join("legion shop: there are no goods ", goodsId));
  const auto price = row.FindChild<Label>("Price");
  price.SetLabelText(Util::GetMoneyString(LegionPrice(*goods)));
  row.FindChild<Sprite>("Price/Icon")
      .SetSpriteName(TableManager::GetItemImageString(goods->needMoney.field1));

  const ItemRow* const item = TableManager::TableItem().GetElement(goods->itemTableId);
  // The price comes from the goods row, so it is shown even when the item itself is not in the
  // table.
  if (!item) return;
  row.FindChild<Label>("Name").SetLabelText(
      Join("[", Util::getColorByItemQuality(item->Quality), "]", item->Name));
  const auto icon = row.FindChild<Sprite>("Icon");
  icon.SetSpriteName(item->Image);
  const auto background = row.FindChild<Sprite>("Icon/Bg");
  // These types share a base sprite that is tinted with the colour of the item's quality; the
  // others get a plain one.
  if (HasQualityBackground(item->Type)) {
    background.SetSpriteName("icon_base02");
    background.SetColor(Util::GetRgbByHex(Util::getColorByItemQuality(item->Quality)));
  } else {
    background.SetSpriteName("icon_base");
  }
  row.FindChild("Icon/Debris").SetActive(TABLE::IsEquipDebris(item->Type));
  // Only goods that can still be bought open the tips window, since that window offers the
  // purchase too.
  if (!isBought) BindClick(icon, &LegionShop::OnClickGoods, item->index, goodsId);
}

void LegionShop::OnClickBuy(int goodsId) { GGameClientMessages::BuyLegionShop(goodsId); }

void LegionShop::OnClickGoods(int itemId, int goodsId) {
  const ItemRow* const item = TableManager::TableItem().GetElement(itemId);
  const LegionGoodsRow* const goods = TableManager::TableLegionStore().GetElement(goodsId);
  // The click carries ids and not rows, so both are looked up again, and nothing opens if either
  // is gone.
  if (!item || !goods) return;
  Open<EquipTips>().InitByLegionShop(*item, *goods, EquipTips::BuyType::LegionShop);
}

void LegionShop::UpdateRefresh() {
  const LegionConfigRow* const settings = Settings();
  if (!settings) return;
  Find<Label>("Panel/Shop/Refresh/Label")
      .SetLabel(DataItem::GetItemCount(ITEM_ID::FRESH_ID), settings->freshNum);
  Find<Label>("Panel/Shop/Contribution")
      .SetLabel(DataItem::GetItemCount(ITEM_ID::LEGION_CONTRIBUTION));
}

void LegionShop::OnClickRefresh() {
  const LegionConfigRow* const settings = Settings();
  if (!settings) return;
  // Holding exactly the number needed is enough. The argument 1 marks a refresh that the player
  // asked for; the hub sends 0 when it has no offer to show.
  if (DataItem::GetItemCount(ITEM_ID::FRESH_ID) >= settings->freshNum) {
    return GGameClientMessages::AskLegionShop(1);
  }
  // The number of tickets is bound into the callback, so the answer is checked against the number
  // that held when the prompt opened.
  ShowPrompt(kBuyTickets, Callback(&LegionShop::OnConfirmRefresh, settings->freshNum),
             DataLegion::Instance().GetRefreshNeedItem());
}

void LegionShop::OnConfirmRefresh(PromptButton button, int tickets) {
  if (button != PromptButton::Confirm) return;
  // Confirming is not enough by itself: the tickets fell short before the prompt, so they are
  // checked again before the refresh is sent.
  if (Util::CheckItem(ITEM_ID::FRESH_ID, tickets)) GGameClientMessages::AskLegionShop(1);
}

void LegionShop::OnClickLuck() { Open<LegionStarTips>().Init(); }

}  // namespace drossmere
