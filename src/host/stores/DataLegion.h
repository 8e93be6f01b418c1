#pragma once

#include "host/TimeCallBack.h"

namespace drossmere {

/// The player's legion.
struct DataLegion {
  static DataLegion& Instance();

  bool InLegion() const { return LegionId > 0; }

  int LegionId = 0;
  int Level = 0;
};

struct LegionWarAttribute {
  static LegionWarAttribute& Instance();

  TimeCallBack JoinLegionWarCD;  ///< Until a new member may take part.
};

}  // namespace drossmere
