#pragma once

#include <span>
#include <string_view>

#include "host/Component.h"
#include "host/stores/DataRanking.h"

namespace drossmere {

/// A ranked legion's members, its leader first.
class RankLegion final : public Component {
 public:
  void Init(std::string_view name, int level, std::span<const LegionDetailMemberInfo> members,
            int maxCount);

 private:
  void OnStart() override;
};

}  // namespace drossmere
