#pragma once

#include <functional>

#include "Enum/BUILDTYPE.h"
#include "host/Object.h"

namespace drossmere {

/// The two arrows that step a window through the player's buildings of one type. A layout may leave
/// them out.
class BuildingArrows {
 public:
  BuildingArrows() = default;
  /// For each opening. `onStep` is told true for the right arrow.
  BuildingArrows(Object screen, BUILDTYPE type, const std::function<void(bool forward)>& onStep);

  /// Shows the arrows if there is another building to step to. Once shown, they stay.
  void Refresh();

 private:
  Object m_Left;
  Object m_Right;
  BUILDTYPE m_Type = BUILDTYPE::Factory;
  bool m_CheckCount = false;
};

}  // namespace drossmere
