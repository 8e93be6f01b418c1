#pragma once

#include "host/Component.h"

namespace drossmere {

/// The legion's recruitment notice, which other players meet in the world's chat.
class NoticeInvite final : public Component {
 private:
  void OnStart() override;
  void OnClickOK();
};

}  // namespace drossmere
