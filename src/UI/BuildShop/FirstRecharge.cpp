#include "UI/BuildShop/FirstRecharge.h"

#include <cstdint>

#include "UI/BuildShop/StorePrices.h"
#include "host/GGameClientMessages.h"

namespace drossmere {

void FirstRecharge::OnStart() {
  BindClick("Panel/Button", &FirstRecharge::OnClickBuy);
  BindClick("Panel/Bg/Close", &FirstRecharge::OnClickClose);
}

void FirstRecharge::Init(const StoreProductInfo& product) {
  m_Product = product;
  const std::int64_t doubledGold = std::int64_t{product.buyTableId.field2} * 2;
  Find<Label>("Panel/Label").SetLabel(OfferPrice(product), doubledGold);
}

/// The offer stays open: the store's own dialog lies over it.
void FirstRecharge::OnClickBuy() { GGameClientMessages::OnRecharge(m_Product.index); }

}  // namespace drossmere
