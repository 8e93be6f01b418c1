#pragma once

#include "host/Component.h"
#include "host/stores/ChatAttribute.h"

namespace drossmere {

/// The recent private partners, one of whom the chat's next private line goes to.
class SelectPrivate final : public Component {
 private:
  void OnStart() override;
  void OnShow() override;
  void OnClickPartner(const PrivatePartnerInfo& partner);

  Grid m_Grid;
  Object m_Template;
};

}  // namespace drossmere
