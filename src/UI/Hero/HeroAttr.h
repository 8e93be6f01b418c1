#pragma once

#include "Enum/ATTRENUM.h"
#include "Enum/PASSIVEBUFF_TYPE.h"
#include "host/Component.h"

namespace drossmere {

/// A hero's figures, to read.
class HeroAttr final : public Component {
 public:
  void Init(int tableId);
};

/// A hero's figure after the player's buffs of `buff` and the hero's medals for `attribute`; from
/// `Count` on, medals add nothing.
double HeroAttributeValue(int tableId, double base, PASSIVEBUFF_TYPE buff, ATTRENUM attribute);

}  // namespace drossmere
