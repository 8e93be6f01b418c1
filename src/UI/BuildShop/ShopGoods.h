#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>

#include "UI/BuildShop/GoodsRules.h"
#include "UI/BuildShop/ShopCard.h"
#include "host/Platform.h"
#include "host/PromptManager.h"
#include "host/stores/RechargeAttribute.h"
#include "host/tables/Items.h"

namespace drossmere {

/// The atlas that holds the pictures of items and currencies.
inline constexpr std::string_view kItemAtlas = "ItemImage";

/// A card that sells goods for game currency, or a store product or a gift pack for real money.
class ShopGoods final : public ShopCard {
 public:
  /// Fills the card with goods, in place of any that it showed.
  void Instantiate(const CommodityRow& row);
  /// Fills it again with the same goods, as a coin pack needs once the coins have changed.
  void Refill();
  void SetCount(int count, int surplusCount);
  void UpdateMoney() override;

  void InitRecharge(const StoreProductInfo& product);
  void InitRechargeGift(const RechargeGiftInfo& gift);

 private:
  struct Goods {
    const CommodityRow* row;
    const ItemRow* item;  ///< Null for goods that are no item.
    /// Of `row`, except on the queue card, which moves on to each next queue.
    GoodsOffer offer;
  };

  void OnStart() override;
  void ShowPicture(const Goods& goods);
  /// For the queue card as it moves on: one queue's sales say nothing of the next.
  void ForgetSales();
  void ShowDiscount(const GoodsOffer& offer);
  void ShowLimitedSale(const CommodityRow& row);
  void ShowRealPrice(const std::string& price);
  /// Shows one of the marks under "Huodong" and gives its label.
  Label ShowMark(std::string_view mark);

  void OnClickBuy();
  void OnYes(PromptButton button, const Action& purchase);
  void OnClickIcon();
  void OnClickHint();

  std::variant<std::monostate, Goods, StoreProductInfo, RechargeGiftInfo> m_Data;
  bool m_XianshiFull = false;  ///< The limited sale of these goods is used up.
  Sprite m_Image;
  Label m_Name;
  Label m_Count;
  Sprite m_PriceIcon;
  Sprite m_SalePriceIcon;
  Label m_Price;
  std::array<Sprite, 2> m_DebrisMark;  ///< The shadow and the piece on it.
};

}  // namespace drossmere
