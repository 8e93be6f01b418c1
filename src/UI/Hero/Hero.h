#pragma once

#include "host/Component.h"

namespace drossmere {

/// The hero equipment screen, of which only the selection exists.
class Hero final : public Component {
 public:
  /// The table id of the hero whose tab is selected; -1 while there is none.
  int m_CurPage = -1;
};

}  // namespace drossmere
