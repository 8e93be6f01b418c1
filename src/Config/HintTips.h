#pragma once

#include "host/Component.h"

namespace drossmere {

/// A bubble that points at the widget it explains, until it is tapped.
class HintTips final : public Component {
 public:
  /// Places and words tip 1 to 12.
  void Init(int tip);

 private:
  void OnStart() override;
  void OnClickClose();
};

}  // namespace drossmere
