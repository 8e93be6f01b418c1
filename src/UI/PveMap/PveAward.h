#pragma once

#include "host/Component.h"
#include "host/tables/Stages.h"

namespace drossmere {

/// The rewards for a chapter's stars. A claim shows only at the next opening.
class PveAward final : public Component {
 public:
  void Instantiate(int chapter);

 private:
  void OnStart() override;
  void OnShow() override;
  void OnHide() override;
  void FillTier(Object row, int tier, const StarRewardTier& reward);
  void OnClickGet(int tier);

  int m_Index = 0;  ///< The chapter.
  int m_Star = 0;
};

}  // namespace drossmere
