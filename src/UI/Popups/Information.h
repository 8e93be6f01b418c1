#pragma once

#include <string_view>

#include "host/Component.h"
#include "host/tables/Growth.h"
#include "host/tables/LegionLevels.h"
#include "host/tables/Progress.h"

namespace drossmere {

/// Announces a change of standing until it is tapped. Each announcement replaces the one before.
class Information final : public Component {
 public:
  void InitRankLevel(const RankRow& data, bool up);
  void InitVipLevel(const VipRow& data);
  void InitLegionLevel(const LegionLevelRow& data);
  void InitOpenWanted();

 private:
  enum class News { Good, Bad };

  void OnStart() override;
  void Begin(News news);
  void AddLine(std::string_view text, int fontSize, Vector3 position);

  Object m_Parent;
};

}  // namespace drossmere
