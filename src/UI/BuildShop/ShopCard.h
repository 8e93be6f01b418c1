#pragma once

#include "host/Component.h"

namespace drossmere {

/// A card of the shop whose price follows what the player holds.
class ShopCard : public Component {
 public:
  /// Draws the price again.
  virtual void UpdateMoney() = 0;
};

}  // namespace drossmere
