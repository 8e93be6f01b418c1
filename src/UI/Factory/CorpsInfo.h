#pragma once

#include <string_view>

#include "host/Component.h"
#include "host/tables/Units.h"

namespace drossmere {

/// Shows a corps type at the player's level: its figures, the types that it beats and those that
/// beat it.
class CorpsInfo final : public Component {
 public:
  /// `tableId` is the type's base id.
  void Init(int tableId);

 private:
  void OnStart() override;

  void ShowStats(const CorpsRow& corps);
  void ShowMatchUps(const CorpsRow& corps);

  void OnClickAttack();
  void OnClickArmor();
  void ShowTip(int y, std::string_view textKey);
  void HideTip();

  const CorpsRow* m_Data = nullptr;
  Object m_Model;
  Object m_Tip;
};

}  // namespace drossmere
