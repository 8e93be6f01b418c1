#pragma once

#include <string_view>

#include "host/Component.h"
#include "host/PromptManager.h"
#include "host/stores/BuildStore.h"
#include "host/tables/Units.h"

namespace drossmere {

/// Sets a corps type beside its advanced form, and confirms the advance.
class CorpsAdvance final : public Component {
 public:
  void Init(int tableId, const BuildingRef& buildInfo);

 private:
  /// The advance that the player asked for, carried through the questions that follow.
  struct Order {
    int buildId;
    int baseId;
    int crystals;
  };

  void OnStart() override;
  void ShowPresentForm(const CorpsRow& corps);
  void ShowAdvancedForm(const CorpsRow& corps);
  void ShowStats(std::string_view column, const CorpsRow& corps);

  void OnClickAdvance();
  void OnCrystalBox(PromptButton button, Order order, Int2 price);
  void OnCallBack(Order order);
  void RetryOnceBought(Order order);
  void Send(Order order);

  int m_TableId = 0;
  const CorpsRow* m_OldData = nullptr;
  BuildingRef m_BuildInfo;
};

}  // namespace drossmere
