#pragma once

#include "Enum/CAMP_ENUM.h"
#include "host/Component.h"
#include "host/FightingManager.h"

namespace drossmere {

/// The portrait of a castle's owner, with the castle's HP.
class Head final : public Component {
 public:
  /// Without a castle the portrait stays as the layout has it.
  void SetCastle(const std::optional<CastleInfo>& castle, CAMP_ENUM side);
  void SetHp(int hp);

 private:
  void ShowFlag(int country) const;
  void ShowRank(int feat) const;

  int m_MaxHp = 1;
};

}  // namespace drossmere
