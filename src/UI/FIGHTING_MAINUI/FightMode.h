#pragma once

#include <memory>

#include "Enum/FIGHTING_TYPE.h"
#include "host/Component.h"

namespace drossmere {

/// Fits the battle screen to one kind of battle. It is bound to the screen's root, beside
/// `FightMainCommon`, and its `OnStart` hides, shows and rebinds parts of the screen.
class FightMode : public Component {
 public:
  /// Called by the host after that of `FightMainCommon`. Swaps the deploy controls for those of the
  /// battle; the formation modes never get that far.
  virtual void StartFighting();

 protected:
  void Hide(std::string_view path) const { Find(path).SetActive(false); }

  /// Shows the deploy list in place of the battle's controls.
  void ShowDeployment() const;
  /// Offers a clear button in place of the lineup panel with its presets.
  void DropPresets() const;
  /// Makes the screen an editor with no enemy and no clock, which stays open after saving.
  void EditFormation(Action save, Action quit) const;
};

/// The one component of the mode for that kind of battle.
std::shared_ptr<FightMode> FightModeOf(FIGHTING_TYPE type);

}  // namespace drossmere
