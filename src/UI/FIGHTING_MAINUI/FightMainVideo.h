#pragma once

#include "UI/FIGHTING_MAINUI/FightMode.h"

namespace drossmere {

/// A replay. Everybody may skip it and speed it up, whatever their level and privileges.
class FightMainVideo final : public FightMode {
 public:
  void StartFighting() override;

 private:
  void OnStart() override;
  void AddShareButton(Object play, Object group) const;

  Object m_Before;
  Object m_After;
};

}  // namespace drossmere
