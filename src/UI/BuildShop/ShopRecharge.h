#pragma once

#include "host/Component.h"

namespace drossmere {

/// Gold and gift packs for real money, with a banner for the first purchase.
class ShopRecharge final : public Component {
 private:
  void OnStart() override;
  void OnShow() override;

  void OnClickBanner();
  void OnBannerTimer();
  void OnPlaneGone();

  Object m_Banner;
  Object m_Plane;
  Run m_Showing;  ///< The banner's timer and flight, which a later showing drops.
  bool m_Flying = false;
  bool m_Flown = false;
};

}  // namespace drossmere
