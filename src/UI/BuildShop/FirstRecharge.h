#pragma once

#include "host/Component.h"
#include "host/Platform.h"

namespace drossmere {

/// Offers a product to a player who has never recharged, with its gold doubled.
class FirstRecharge final : public Component {
 public:
  void Init(const StoreProductInfo& product);

 private:
  void OnStart() override;
  void OnClickBuy();

  StoreProductInfo m_Product;
};

}  // namespace drossmere
