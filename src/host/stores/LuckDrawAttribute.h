#pragma once

#include "host/HostStore.h"
#include "host/Widgets.h"

namespace drossmere {

/// The free single draws of the medal lotteries: id 1 for the diamond lottery, 3 for coins.
struct LuckDrawAttribute : HostStore<LuckDrawAttribute> {
  /// Whether a free single draw is to be had now.
  bool IsFreeDraw(int freeDrawId) const;
  /// Keeps a label on the time until that free draw, until it is stopped.
  void SetLuckDrawLabel(Label label, int freeDrawId) const;
  void StopLuckDrawLabel(Label label) const;
};

}  // namespace drossmere
