#pragma once

#include "host/Component.h"
#include "host/stores/ChatAttribute.h"

namespace drossmere {

/// One line of the chat: a player's speech bubble, a shared report, a legion's call for members or
/// a legion system message.
class ChatItem final : public Component {
 public:
  /// Fills the line and gives its height.
  double Initialize(const ChatEntryRef& info, bool legionSystem);

 private:
  void OnStart() override;
  void OnClickHead();
  void OnClickButton();

  ChatEntryRef m_Info;
};

}  // namespace drossmere
