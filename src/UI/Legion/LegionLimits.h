#pragma once

#include "host/Component.h"
#include "host/tables/Legion.h"

namespace drossmere {

/// The table of which post holds which right.
class LegionLimits final : public Component {
 public:
  /// Fills the table, a row a frame.
  void Init();

 private:
  void OnStart() override;
  void InitItem(Object row, const LegionLimitsRow& right);

  int m_Count = 1;  ///< Of the row that is filled next.
};

}  // namespace drossmere
