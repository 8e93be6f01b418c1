#pragma once

#include <cstdint>

#include "host/Component.h"
#include "host/PromptManager.h"
#include "host/stores/ChatAttribute.h"

namespace drossmere {

/// The card of a player whose chat line was tapped: visit, chat privately, block or report.
class ChatInfo final : public Component {
 public:
  void SetInfo(const ChatEntryRef& info);

 private:
  void OnStart() override;
  void OnClickVisit();
  void OnClickPrivate();
  void OnClickBlock();
  void OnClickReport();
  void OnBlockAnswer(PromptButton button, std::int64_t playerId);
  void OnReportAnswer(PromptButton button, std::int64_t playerId);

  Label m_Name;
  Label m_Legion;
  Sprite m_Flag;
  ChatEntryRef m_Info;
};

}  // namespace drossmere
