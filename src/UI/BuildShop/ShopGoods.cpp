/*
 * Draws one shop card and starts its purchase. m_Data says what the card sells, or nothing before
 * it is filled, and each click handler and redraw acts on the kind it finds there. Goods go
 * through Instantiate, which makes an offer and lets UpdateMoney draw the price; products and gift
 * packs have their own fill methods and a price in real money, which UpdateMoney leaves alone.
 * Goods and products are bought only after a prompt, unless the player's first recharge or a gift
 * pack leads to a window of its own.
 */
#include "UI/BuildShop/ShopGoods.h"

#include <cstdlib>
#include <utility>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "Config/Looks.h"
#include "Config/Screens.h"
#include "UI/BuildShop/FirstRecharge.h"
#include "UI/BuildShop/RechargeGift.h"
#include "UI/BuildShop/StorePrices.h"
#include "UI/Tips/EquipTips.h"
#include "UI/Tips/ItemTips.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/ResourceManager.h"
#include "host/TABLE.h"
#include "host/Util.h"
#include "host/stores/DataCountInfo.h"

namespace drossmere {

namespace {

constexpr PromptType kSaleUsedUp{110104};
constexpr PromptType kConfirmPurchase{170000};

constexpr Vector3 kPictureSize{200, 200, 1};
constexpr Vector3 kDebrisPictureSize{180, 180, 1};
constexpr double kDebrisOpacity = 220 / 255.0;
constexpr Color kDebrisColor{1, 1, 1, kDebrisOpacity};
constexpr Color kDebrisShadowColor{0.004, 0.004, 0.004, kDebrisOpacity};

Sprite AddPuzzlePiece(Object card, std::string_view name, Color color, Vector3 position) {
  const Sprite piece = ResourceManager::InstantiateSprite("TopImage", card);
  piece.SetName(name);
  piece.SetSpriteName("puzzlepiece");
  piece.SetColor(color);
  piece.SetDepth(5);
  piece.SetLocalScale({45, 45, 1});
  piece.SetLocalPosition(position);
  return piece;
}

}  // namespace

void ShopGoods::OnStart() {
  m_Image = Find<Sprite>("buildImage");
  m_Name = Find<Label>("nameLabel");
  m_Count = Find<Label>("count");
  m_PriceIcon = Find<Sprite>("Money/Image");
  m_SalePriceIcon = Find<Sprite>("Huodong/Dazhe/Image");
  m_Price = Find<Label>("Money/countLabel");
  Find("timerLabel").SetActive(false);
  BindClick(Root(), &ShopGoods::OnClickBuy);
  BindClick("IconBtn", &ShopGoods::OnClickIcon);
  BindClick("Hint/item", &ShopGoods::OnClickHint);
}

void ShopGoods::Instantiate(const CommodityRow& row) {
  // Goods without a positive item id, or whose item is not in the table, keep a null item, which
  // the click handlers must allow for.
  const ItemRow* item =
      row.itemTableId > 0 ? TableManager::TableItem().GetElement(row.itemTableId) : nullptr;
  const Goods& goods = m_Data.emplace<Goods>(Goods{&row, item, OfferOf(row)});
  ShowPicture(goods);
  // The quality's colour code opens a tag around the name and "[-]" ends it.
  m_Name.SetLabelText(Join("[", Util::getColorByItemQuality(row.quality), "]", row.Name, "[-]"));

  const bool isCoinPack = row.Type == COMMODITY_TYPE::MONEY;
  Find("Value").SetActive(isCoinPack);
  if (isCoinPack) {
    Find<Sprite>("Value/Icon").SetSprite(TableManager::GetItemImageString(ITEM_ID::MONEY));
    // Shows the coins that still fit, not the full pack, so it drops to 0 when the stores are
    // full.
    Find<Label>("Value/Label").SetLabelText(Util::GetMoneyString(goods.offer.coins));
  }
  UpdateMoney();
}

void ShopGoods::Refill() {
  // Instantiate replaces the Goods held in m_Data. The argument refers to the table's row and not
  // to anything inside m_Data, so it outlives that replacement.
  if (const auto* goods = std::get_if<Goods>(&m_Data)) Instantiate(*goods->row);
}

void ShopGoods::ShowPicture(const Goods& goods) {
  const auto glow = Find<Sprite>("BG/Sprite");
  // A card can be refilled with other goods, so the tint and the pieces of an earlier debris
  // picture are removed first.
  if (m_DebrisMark.front()) glow.SetColor(kWhite);
  for (const Sprite piece : m_DebrisMark) piece.DestroyImmediate();

  const CommodityRow& row = *goods.row;
  const bool isDebris =
      row.Type == COMMODITY_TYPE::ITEM && goods.item && TABLE::IsEquipDebris(goods.item->Type);
  if (!isDebris) {
    // The atlas must hold the picture before its name is set; the item atlas is used when the
    // present one lacks it.
    if (!m_Image.AtlasHaveSpritename(row.Image)) m_Image.SetAtlas(kItemAtlas);
    m_Image.SetSpriteName(row.Image);
    m_Image.SetLocalScale(kPictureSize);
    return;
  }
  m_Image.SetSprite(goods.item->Image3D);
  m_Image.SetLocalScale(kDebrisPictureSize);
  glow.SetColor(QualityColor(row.quality));
  // The shadow is the same piece, moved by 3 in x and -3 in y. It is stored first, and that entry
  // tells the next call that the glow was tinted.
  m_DebrisMark = {AddPuzzlePiece(Root(), "Debris1", kDebrisShadowColor, {83, -113, -5}),
                  AddPuzzlePiece(Root(), "Debris", kDebrisColor, {80, -110, -5})};
}

void ShopGoods::SetCount(int count, int surplusCount) {
  const auto* goods = std::get_if<Goods>(&m_Data);
  // Needs goods on the card, so it has to be called after Instantiate.
  if (!goods) return;
  const bool hasLength = !TABLE::IsInvalidInt32(goods->row->num);
  const bool hasMaximum = !TABLE::IsInvalidInt32(goods->row->maxNum);
  m_Count.SetActive(hasLength || hasMaximum);
  if (hasMaximum) {
    // Goods with a maximum count no purchases: the second number alone follows the server.
    const std::int64_t length = TABLE::ValueOr(goods->row->num, 0);
    // With num 10 and a surplus count of 4 the second number is 6. Without num the length is 0,
    // and the absolute value turns -4 into 4.
    m_Count.SetLabelText(OutOf(0, std::abs(length - TABLE::ValueOr(surplusCount, 0))));
  } else if (hasLength) {
    m_Count.SetLabelText(OutOf(count, goods->row->num));
  }
}

void ShopGoods::UpdateMoney() {
  auto* goods = std::get_if<Goods>(&m_Data);
  if (!goods) return;
  // The queue card asks again which queue comes next, since the player may have gained one. Its
  // row stays the one it was filled with, and only the offer moves on.
  if (goods->row->index <= kLastQueueGoods) {
    const CommodityRow* next = NextQueueGoods();
    if (!next) {
      Root().SetActive(false);
      // The grid is laid out again to close the gap that the hidden card leaves.
      Root().GetParent().GetComponent<Grid>().Reposition();
      return;
    }
    // Both pointers lead into the goods table, so comparing them tells whether the queue has
    // changed. The old marks must go before the new queue's sales are drawn below.
    if (next != goods->offer.row) ForgetSales();
    goods->offer = OfferOf(*next);
  }

  const GoodsOffer& offer = goods->offer;
  const int currency = offer.row->Attr.field1;
  const std::string icon = TableManager::GetItemImageString(currency);
  m_PriceIcon.SetSpriteName(icon);
  m_SalePriceIcon.SetSpriteName(icon);
  // The colour depends on what the player holds now, which is why the label is rebuilt at every
  // change of money. The offer's price itself is not recalculated here, except on the queue card.
  m_Price.SetLabelText(Join(Util::GetNeedColor(currency, offer.price), offer.price));

  // A sale's marks stay when it ends; they go with the card at the tab's next filling.
  ShowDiscount(offer);
  ShowLimitedSale(*offer.row);
}

void ShopGoods::ForgetSales() {
  m_XianshiFull = false;
  // ShowDiscount hides the plain price, so it has to come back for a queue that has no discount.
  Find("Money").SetActive(true);
  for (const char* mark : {"Dazhe", "Dazhejia", "Countdown", "Goumaishangxian"}) {
    Find(Join("Huodong/", mark)).SetActive(false);
  }
}

void ShopGoods::ShowDiscount(const GoodsOffer& offer) {
  const ActivityInfo::Entry* discount = SaleOf(ACTIVETYPE::ACTIVE_SHOP_OFF_SALE, *offer.row);
  if (!discount) return;
  // The entry holds the percentage still to pay. At 80 the mark reads 20, and a price of 250 is
  // shown beside its reduced 200.
  const int percentPaid = discount->val2;
  Find("Money").SetActive(false);
  ShowMark("Dazhe").SetLabel(100 - percentPaid);
  const Object prices = Find("Huodong/Dazhejia");
  prices.SetActive(true);
  prices.FindChild<Label>("Number").SetLabelText(offer.price);
  prices.FindChild<Label>("Zhehoujia").SetLabelText(ScaleDown(offer.price, percentPaid, 100));
}

void ShopGoods::ShowLimitedSale(const CommodityRow& row) {
  // The activity itself is needed for its timer, so SaleOf, which gives only the entry, is not
  // enough here.
  const ActivityInfo* sale = ActivityAttribute::GetInfo(ACTIVETYPE::ACTIVE_LIMITED_SALE);
  const ActivityInfo::Entry* limit = sale ? sale->GetValue(ListedId(row)) : nullptr;
  if (!limit) return;
  // The purchases made are compared with the limit: 5 of 5 is full, and OnClickBuy then shows a
  // notice instead of selling.
  m_XianshiFull = limit->val3 >= limit->val2;
  Util::SetCountDown(ShowMark("Countdown"), sale->Timer);
  ShowMark("Goumaishangxian").SetLabel(limit->val3, limit->val2);
}

Label ShopGoods::ShowMark(std::string_view mark) {
  const Object group = Find(Join("Huodong/", mark));
  group.SetActive(true);
  return group.FindChild<Label>("Label");
}

void ShopGoods::InitRecharge(const StoreProductInfo& product) {
  m_Data = product;
  m_Image.SetSprite(product.Image);
  m_Name.SetLabelText(product.Name);
  ShowRealPrice(ProductPrice(product));
  Find("Addition").SetActive(!product.Addition.empty());
  Find<Label>("Addition/Label").SetLabelText(product.Addition);
  // The bonus mark has to come after ShowRealPrice, which hides it.
  if (const ActivityInfo* bonus = ActivityAttribute::GetInfo(ACTIVETYPE::ACTIVE_PAY)) {
    ShowMark("Chongzhijiacheng").SetLabel(bonus->Param1);
  }
}

void ShopGoods::InitRechargeGift(const RechargeGiftInfo& gift) {
  m_Data = gift;
  if (const ItemRow* item = TableManager::TableItem().GetElement(gift.tableId)) {
    const auto itemImage = Find<Sprite>("buildImage1");
    // The picture is in the atlas of one of two sprites. The card's usual sprite is tried first,
    // and the other stands in when it lacks the picture.
    const bool isInOwnAtlas = m_Image.AtlasHaveSpritename(item->Image3D);
    m_Image.SetSpriteName(item->Image3D);
    m_Image.SetActive(isInOwnAtlas);
    itemImage.SetSpriteName(item->Image3D);
    itemImage.SetActive(!isInOwnAtlas);
    m_Name.SetLabelText(item->Name);
  }
  ShowRealPrice(CataloguePrice(gift.price));
  m_Count.SetActive(true);
  m_Count.SetLabelText(Localized("ShopGoods_InitRechargeGift_1", gift.canBuyCount));
  ShowMark("Performance").SetLabelText(Join(gift.cost, "%"));
  Util::SetCountDown(ShowMark("Countdown"), RechargeAttribute::GetTimeCallBack(gift.activityId));
}

void ShopGoods::ShowRealPrice(const std::string& price) {
  // Only the parts under "Money" are hidden and not the group, because the real price label lies
  // inside it.
  for (const char* part :
       {"Value", "Hint", "Money/Image", "Money/countLabel", "Huodong/Chongzhijiacheng"}) {
    Find(part).SetActive(false);
  }
  const auto label = Find<Label>("Money/RMoney");
  label.SetActive(true);
  label.SetLabelText(price);
}

void ShopGoods::OnClickBuy() {
  const auto confirm = [this](Action purchase) {
    ShowPrompt(kConfirmPurchase, Callback(&ShopGoods::OnYes, std::move(purchase)));
  };
  if (m_XianshiFull) {
    ShowPrompt(kSaleUsedUp);
  } else if (const auto* goods = std::get_if<Goods>(&m_Data)) {
    // The prompt's action holds a copy of the offer, so what is bought is what was confirmed, even
    // if the card is refilled in the meantime.
    confirm([offer = goods->offer] { BuyGoods(offer); });
  } else if (const auto* product = std::get_if<StoreProductInfo>(&m_Data)) {
    // The first recharge opens a special offer in place of the prompt; later ones ask for
    // confirmation.
    if (DataCountInfo::getCount(Counter::RechargesMade) == 0) {
      Open<FirstRecharge>().Init(*product);
    } else {
      confirm([id = product->index] { GGameClientMessages::OnRecharge(id); });
    }
  } else if (const auto* gift = std::get_if<RechargeGiftInfo>(&m_Data)) {
    Open<RechargeGift>().Init(*gift);
  }
}

void ShopGoods::OnYes(PromptButton button, const Action& purchase) {
  if (button != PromptButton::Confirm) return;
  purchase();
  GameUI::closeUI(UI_ITEMTIPS);
}

void ShopGoods::OnClickIcon() {
  const auto* goods = std::get_if<Goods>(&m_Data);
  if (goods && goods->item) Open<ItemTips>().InitByData(*goods->item);
}

void ShopGoods::OnClickHint() {
  const auto* goods = std::get_if<Goods>(&m_Data);
  if (!goods) return;
  const ItemRow* item = goods->item;
  // Coins and goods without an item are described by the shop row's own name, text and picture.
  if (!item || item->index == ITEM_ID::MONEY) {
    const CommodityRow& row = *goods->row;
    Open<ItemTips>().InitByCommodity({row.Name, row.Description, row.Image});
  } else if (TABLE::IsEquip(item->Type) || TABLE::IsEquipDebris(item->Type)) {
    Open<EquipTips>().InitByData(*item);
  } else {
    Open<ItemTips>().InitByData(*item);
  }
}

}  // namespace drossmere
