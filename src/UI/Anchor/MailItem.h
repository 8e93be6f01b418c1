#pragma once

#include "host/Component.h"
#include "host/stores/MailAttribute.h"

namespace drossmere {

/// A mail in the inbox: who sent it, whether it was read, and what it brings.
class MailItem final : public Component {
 public:
  void Init(MailRef mail);

 private:
  void OnStart() override;
  void Empty();
  void OnClickOpen();
  void OnClickDelete();

  MailRef m_Info;
};

}  // namespace drossmere
