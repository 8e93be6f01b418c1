/*
 * Starts on the deploy list, fills the loot preview from the figures in FightingManager, and on
 * the start of the battle clears the revenge mark of the report that led here.
 */
#include "UI/FIGHTING_MAINUI/FightMainPvp.h"

#include "UI/FIGHTING_MAINUI/FightPaths.h"
#include "host/FightingManager.h"
#include "host/Util.h"
#include "host/stores/PvpAttribute.h"

namespace drossmere {

void FightMainPvp::OnStart() {
  ShowDeployment();
  Hide(FightPaths::kReplayGroup);

  const FightingManager& battle = FightingManager::Instance();
  const Object preview = Find(FightPaths::kLootPreview);
  // The labels below are filled even when the preview is hidden, so a raid without loot needs no
  // branch of its own.
  preview.SetActive(battle.PvpType != kPvpWithoutLoot);
  preview.FindChild<Label>("Money").SetLabelText(Util::GetMoneyString(battle.MayLootMoney));
  preview.FindChild<Label>("Feat").SetLabelText(battle.MayLootFeat);
}

void FightMainPvp::StartFighting() {
  FightMode::StartFighting();
  // A report is avenged only once.
  if (const AnchorRef& report = PvpAttribute::Instance().FuckbackAnchorInfo) {
    report->isFuckback = false;
  }
}

}  // namespace drossmere
