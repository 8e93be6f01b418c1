#pragma once

#include <string>
#include <vector>

#include "host/Component.h"
#include "host/PromptManager.h"
#include "host/stores/LegionWarAttribute.h"

namespace drossmere {

/// The legions that war may be declared on, each with its state: free, at war or resting.
class DeclareWar final : public Component {
 public:
  /// Fills the list: the n-th state belongs to the n-th candidate.
  void Init(const std::vector<WarCandidateInfo>& candidates, const std::vector<int>& states);

 private:
  void OnStart() override;

  void InitItem(Object row, const WarCandidateInfo& candidate, const int* state);
  void OnClickDeclare(int legionId, std::string name);
  void OnConfirm(PromptButton button, int legionId);
};

}  // namespace drossmere
