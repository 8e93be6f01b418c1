#pragma once

#include "host/Component.h"

namespace drossmere {

/// Asks the legion mates for units of one corps type, chosen from a list.
class CorpsAssist final : public Component {
 public:
  /// Shows the requests made against those allowed, and the types that may be asked for.
  void Init();

 private:
  void OnStart() override;
  void OnShow() override;
  void OnClickCorps(int corpsId);
  void OnClickSend();

  int m_Selected = 0;  ///< The chosen type's base id, 0 for none.
};

}  // namespace drossmere
