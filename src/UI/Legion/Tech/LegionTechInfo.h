#pragma once

#include "host/Component.h"
#include "host/tables/LegionTechs.h"

namespace drossmere {

/// What a legion tech does now and at its next level, and the start of its research.
class LegionTechInfo final : public Component {
 public:
  void Init(const LegionTechRow& row, int level);

 private:
  void OnStart() override;
  void ShowEffects(const LegionTechRow& row, const LegionTechRow& next);
  void OnClickYes();

  const LegionTechRow* m_Row = nullptr;
};

}  // namespace drossmere
