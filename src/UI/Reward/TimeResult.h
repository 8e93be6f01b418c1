#pragma once

#include <memory>

#include "Config/ItemAward.h"
#include "host/Component.h"

namespace drossmere {

/// The one prize that a wheel has given; a touch anywhere dismisses it.
class TimeResult final : public Component {
 public:
  /// An item, or a corps type, and how many.
  void SetItem(int prizeId, int amount);

 private:
  void OnStart() override;

  std::shared_ptr<ItemAward> m_Item;
};

}  // namespace drossmere
