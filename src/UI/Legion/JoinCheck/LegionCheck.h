#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "host/Component.h"
#include "host/stores/LegionRecruitment.h"

namespace drossmere {

class LegionCheckItem;

/// The applications tab of the window where the leader and officers decide who comes in: each
/// applicant passed or turned down, all at once, and whether joining needs approval. Posts change
/// while the window is open, so each decision asks for the player's post again.
class LegionCheck final : public Component {
 public:
  /// Shows the applications that the host sent, which are then no longer new.
  void Init(std::span<const LegionApplicantInfo> applicants);
  /// Removes that applicant's row.
  void UpdateShow(std::int64_t playerId);

 private:
  struct ShownRow {
    std::int64_t playerId = 0;
    Object row;
  };

  void OnStart() override;
  void OnShow() override;
  void OnClickTab();
  void OnClickPassAll();
  void OnClickRejectAll();
  void OnClickVerify();

  std::vector<ShownRow> m_Rows;
};

}  // namespace drossmere
