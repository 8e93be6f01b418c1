#pragma once

#include "host/Component.h"
#include "host/stores/LegionRecruitment.h"

namespace drossmere {

/// A legion in the list of legions to join.
class AddLegionItem final : public Component {
 public:
  void Init(const LegionListInfo& legion);

 private:
  void OnStart() override;
  void OnClickJoin();

  int m_LegionId = 0;
};

}  // namespace drossmere
