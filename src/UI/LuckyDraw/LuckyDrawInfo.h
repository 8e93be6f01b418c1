#pragma once

#include "UI/LuckyDraw/LuckyDrawAnim.h"
#include "host/Component.h"

namespace drossmere {

/// How a medal lottery works. A tap around it closes it.
class LuckyDrawInfo final : public Component {
 public:
  void Init(LuckyDrawAnim::Lottery lottery);
};

}  // namespace drossmere
