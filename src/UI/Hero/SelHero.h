#pragma once

#include "host/Component.h"
#include "host/tables/Units.h"

namespace drossmere {

/// The choice of a first hero, for free, among those not yet owned. The host opens and closes it.
class SelHero final : public Component {
 public:
  /// The table id of the hero chosen; 0 before any choice.
  int m_Index = 0;

 private:
  void OnStart() override;
  void AddCard(Object card, const HeroRow& row);
  void OnClickBtn(int heroTableId, Object model);
  void OnClickCheckbox(bool checked, Object card);
  void OnClickYes();
};

}  // namespace drossmere
