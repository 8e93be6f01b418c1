#pragma once

#include "host/Component.h"
#include "host/stores/ChatAttribute.h"

namespace drossmere {

/// The players whom the player has blocked, each with a button that lifts the block.
class ChatMaskList final : public Component {
 public:
  /// Lays the rows out again.
  void Refresh();

 private:
  void OnStart() override;
  void OnShow() override;

  Grid m_Grid;
  Object m_Template;
};

/// One blocked player.
class ChatMaskListItem final : public Component {
 public:
  void SetInfo(const MaskPlayerInfo& entry);

 private:
  void OnClickUnblock();

  MaskPlayerInfo m_Info;
};

}  // namespace drossmere
