#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "host/Component.h"
#include "host/tables/LegionTechs.h"

namespace drossmere {

class LegionTechItem;

/// The legion hub's tech tab: the legion's funds and the techs of one branch.
class LegionTech final : public Component {
 public:
  /// Shows the funds and builds the branch that is ticked; the hub calls it when its tech tab is
  /// ticked. The tab has no showing hook, so the hub's other showings leave it as it is: being a
  /// template, this can never be taken for the hook.
  template <class = void>
  void OnShow() {
    ShowTab();
  }
  /// Redraws the row that shows the tech, if one does.
  void UpdateTechItem(int techIndex);
  /// Takes what a research has spent off the legion's funds, and shows them.
  void ClientUpdateLegionMoney(std::int64_t spent);
  void UpdateHaveMoney();

 private:
  /// A row of the list, reused by its place when the branch changes.
  struct PoolRow {
    Object object;
    std::shared_ptr<LegionTechItem> item;
    int techIndex = 0;
  };

  void OnStart() override;
  void OnHide() override;
  void ShowTab();
  bool MayChooseAttack(bool on);
  void OnClickLeft(bool on);
  void OnClickRight(bool on);
  void BuildBranch(const std::vector<const LegionTechRow*>& techs);

  std::vector<PoolRow> m_Pool;
};

}  // namespace drossmere
