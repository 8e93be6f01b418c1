#pragma once

#include "host/stores/Formations.h"

namespace drossmere {

/// The campaign and the saved formations.
struct DataPveMap {
  static DataPveMap& Instance();

  Formation formation1;
  Formation formation2;
  Formation formationDefense;  ///< Empty until the server has sent it.
};

}  // namespace drossmere
