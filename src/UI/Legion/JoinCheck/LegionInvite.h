#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "host/Component.h"
#include "host/stores/LegionRecruitment.h"

namespace drossmere {

/// The invitations tab: players the legion may invite, a search by name, and the recruitment
/// notice.
class LegionInvite final : public Component {
 public:
  void Init(std::span<const InviteCandidateInfo> candidates);
  /// Fills again every shown row of that player.
  void UpdateOne(const InviteCandidateInfo& candidate);

 private:
  struct ShownRow {
    Object row;
    std::int64_t playerId = 0;
  };

  void OnStart() override;
  void Fill(Object row, const InviteCandidateInfo& candidate);
  void OnClickSearch();
  void OnClickRefresh();
  void OnClickInvite(std::int64_t playerId);

  std::vector<ShownRow> m_Rows;
};

}  // namespace drossmere
