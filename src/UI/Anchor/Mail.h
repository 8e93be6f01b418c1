#pragma once

#include <cstdint>

#include "host/Component.h"
#include "host/stores/MailAttribute.h"

namespace drossmere {

/// Reads one mail, and takes what it brings, answers it or accepts its invitation.
class Mail final : public Component {
 public:
  /// An unknown id leaves the reader empty, with nothing to act on.
  void Create(std::int64_t mailId);

 private:
  void OnStart() override;
  void OnClickTake();
  void OnClickAccept();
  void OnClickReply();

  MailRef m_Info;
};

}  // namespace drossmere
