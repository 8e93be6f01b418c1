#pragma once

#include "host/Component.h"

namespace drossmere {

/// The coin tab of the help window: mates who asked for coins.
class SeekHelp_Money final : public Component {
 public:
  /// Rebuilds the coin rows and the give-all line from the host's list.
  void Init();

 private:
  void OnStart() override;
  void OnShow() override;
  void OnClickAllHelp();
};

}  // namespace drossmere
