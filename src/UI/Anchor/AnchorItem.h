#pragma once

#include "host/Component.h"
#include "host/PromptManager.h"
#include "host/stores/AnchorInfo.h"

namespace drossmere {

/// A battle report in the inbox, with its replay and its revenge.
class AnchorItem final : public Component {
 public:
  void Init(AnchorRef report);

  /// Watches the replay.
  void OnClickLook();
  /// Strikes back at the attacker.
  void OnClickShare();

 private:
  void OnStart() override;
  void Empty();
  /// Confirmed with the report that was asked about, which the row may no longer show.
  void OnShieldAnswer(PromptButton button, const AnchorRef& report);
  void Revenge(const AnchorRef& report);

  AnchorRef m_Info;
};

}  // namespace drossmere
