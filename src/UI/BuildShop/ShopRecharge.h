#pragma once

#include "host/Component.h"

namespace drossmere {

/// Gold and gift packs for real money, with a banner for the first purchase.
class ShopRecharge final : public Component {
 private:
  void OnStart() override;
  void OnShow() override;

  void OnClickBanner();
  /// The banner's timer, which only the showing that started it may act on.
  void OnBannerTimer(int showing);
  void OnPlaneGone(int showing);

  Object m_Banner;
  Object m_Plane;
  int m_Showing = 0;  ///< Counts the showings, so that an earlier one's timer and flight lapse.
  bool m_Flying = false;
  bool m_Flown = false;
};

}  // namespace drossmere
