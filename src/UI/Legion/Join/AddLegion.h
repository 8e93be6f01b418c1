#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "host/Component.h"
#include "host/stores/LegionRecruitment.h"

namespace drossmere {

class AddLegionItem;

/// The legions that a player without one may join, a search by name, and the way to found one.
class AddLegion final : public Component {
 public:
  /// Keeps the host's list for the next rebuild, in place of the one before, open or closed.
  void SetLegionList(std::span<const LegionListInfo> legions);
  /// Makes a row for each legion of the kept list, in its order.
  void InitAddLegion();
  /// Fills again every shown row of that legion.
  void UpdateLegionList(const LegionListInfo& legion);

 private:
  struct ShownRow {
    int legionId = 0;
    std::shared_ptr<AddLegionItem> row;
  };

  void OnStart() override;
  void OnClickSearch();
  void OnClickRefresh();

  std::optional<std::vector<LegionListInfo>> m_Legions;
  std::vector<ShownRow> m_Rows;
};

}  // namespace drossmere
