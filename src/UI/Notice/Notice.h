#pragma once

#include "host/Component.h"

namespace drossmere {

/// The server's announcements, one under the other.
class Notice final : public Component {
 private:
  void OnStart() override;
  /// Rebuilds the list from the announcements as they are now.
  void OnShow() override;

  double m_Height = 0;  ///< Where the next row goes: 0 at the top, negative below.
};

}  // namespace drossmere
