#pragma once

#include <string>

#include "host/Component.h"
#include "host/PromptManager.h"

namespace drossmere {

/// Names and founds a new legion.
class CreateLegion final : public Component {
 public:
  /// Shows what founding costs.
  void Init();

 private:
  void OnStart() override;
  void OnClickCreate();
  void OnConfirm(PromptButton button, const std::string& name, bool verify);
};

}  // namespace drossmere
