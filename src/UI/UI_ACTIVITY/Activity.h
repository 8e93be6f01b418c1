#pragma once

#include "host/Component.h"

namespace drossmere {

/// The activities that the server is running, a tab each, with a way to where each is played.
class Activity final : public Component {
 public:
  /// Builds the tabs again from the host's list.
  void UpdateActivity();

 private:
  void OnStart() override;
};

}  // namespace drossmere
