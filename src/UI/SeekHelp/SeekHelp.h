#pragma once

#include "host/Component.h"

namespace drossmere {

/// The help window's frame and its speed-up tab, where mates' requests to shorten their work are
/// answered.
class SeekHelp final : public Component {
 public:
  /// Rebuilds the speed-up rows from the host's list.
  void Init();

 private:
  void OnStart() override;
  void OnShow() override;
  void OnClickAllHelp();
  void OnClickCorpsTab();
  void OnClickCloseWindow();

  bool m_CorpsSeen = false;  ///< The troop tab has been shown since the window opened.
};

}  // namespace drossmere
