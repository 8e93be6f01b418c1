#pragma once

#include "host/Component.h"

namespace drossmere {

/// The factory's hint window, whose text is all in its layout.
class Corpsfk final : public Component {
 private:
  void OnStart() override;
};

}  // namespace drossmere
