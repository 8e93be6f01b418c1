#pragma once

#include "host/Component.h"
#include "host/stores/LegionTechResearchInfo.h"

namespace drossmere {

/// A tech in the tech tab: its level, and the cost of its research or the research's countdown.
class LegionTechItem final : public Component {
 public:
  /// Draws the row without a research: the cost shown and the countdown hidden.
  void Clear();
  void Init(const LegionTechRow& row, int level, bool isOver);
  void Init(const LegionTechResearchInfo& record);

 private:
  void OnStart() override;
  void OnClick();

  const LegionTechRow* m_Row = nullptr;
  int m_Level = 0;
  bool m_IsOver = true;
};

}  // namespace drossmere
