#pragma once

#include "UI/SeekHelp/HelpRules.h"
#include "host/Component.h"
#include "host/stores/DataSeekHelp.h"

namespace drossmere {

/// One mate's request in a tab of the help window, with its button to answer it.
class HelpItem final : public Component {
 public:
  void Init(HelpTab tab, HelpRequestRef request);

 private:
  void OnStart() override;
  void ShowSpeedUp(const HelpRequestInfo& request) const;
  void ShowMoney(const HelpRequestInfo& request) const;
  void ShowCorps(const HelpRequestInfo& request) const;
  void OnClickHelp();
  /// Hides the answered row and closes its gap.
  void Hide() const;

  HelpTab m_Tab = HelpTab::None;
  HelpRequestRef m_Request;
};

}  // namespace drossmere
