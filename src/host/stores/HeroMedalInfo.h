#pragma once

#include <memory>

#include "host/tables/Medals.h"

namespace drossmere {

/// A medal that an owned hero carries.
struct HeroMedalInfo {
  /// The row of the present level; null when the table has none.
  const MedalAttributeRow* Data() const {
    return TableManager::TableMedalAttribute().GetElement(TableId + Level);
  }

  int TableId = 0;  ///< The medal id.
  int Level = 1;
  int Exp = 0;  ///< Within the level.
  int StarLv = 1;
};

using MedalRef = std::shared_ptr<HeroMedalInfo>;

}  // namespace drossmere
