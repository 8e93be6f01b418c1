#pragma once

#include "host/Component.h"

namespace drossmere {

/// What each war building of the own camp does at its present level.
class LegionWarAttr final : public Component {
 private:
  void OnStart() override;
  static void InitItem(Object row, int number, int buildId);
};

}  // namespace drossmere
