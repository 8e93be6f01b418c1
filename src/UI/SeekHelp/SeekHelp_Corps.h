#pragma once

#include "host/Component.h"

namespace drossmere {

/// The troop tab of the help window: mates who asked for units of a corps type.
class SeekHelp_Corps final : public Component {
 public:
  /// Rebuilds the troop rows from the host's list.
  void Init();
  /// Forgets the troop requests here, rows and list, without answering them.
  void DropRequests();

 private:
  void OnStart() override;
  void OnShow() override;
  void OnClickAllHelp();
};

}  // namespace drossmere
