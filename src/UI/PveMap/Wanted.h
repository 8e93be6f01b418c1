#pragma once

#include <string>

#include "host/Component.h"
#include "host/PromptManager.h"
#include "host/stores/WantedAttribute.h"

namespace drossmere {

/// The current bounty: its opponent, its wait and its rewards.
class Wanted final : public Component {
 private:
  void OnStart() override;
  void OnShow() override;
  void Init();
  void ShowAccess(const WantedRow& bounty);
  void ShowRewards(const WantedRow& bounty);

  void OnClickChallenge();
  void OnWaitPriced(PromptType prompt, const std::string& price);
  void OnConfirmEndWait(PromptButton button);
  void OnConfirmChallenge(PromptButton button, int bountyIndex);
};

}  // namespace drossmere
