/*
 * Adapts the battle screen to each attack mode. Every OnStart begins with ShowDeployment and then
 * takes away the parts that its mode does without; PvP also fills the loot preview, and the legion
 * war binds its own quit.
 */
#include "UI/FIGHTING_MAINUI/AttackModes.h"

#include "UI/FIGHTING_MAINUI/FightPaths.h"
#include "host/FightingManager.h"
#include "host/GGameClientMessages.h"
#include "host/Util.h"
#include "host/World.h"
#include "host/stores/PvpAttribute.h"

namespace drossmere {

using namespace FightPaths;

void FightMainPve::OnStart() {
  ShowDeployment();
  Hide(kLootPreview);
  Hide(kReplayGroup);
}

void FightMainPvp::OnStart() {
  ShowDeployment();
  Hide(kReplayGroup);

  const FightingManager& battle = FightingManager::Instance();
  const Object preview = Find(kLootPreview);
  // One PvP type shows no preview; its labels are filled all the same.
  preview.SetActive(battle.PvpType != kPvpWithoutLoot);
  preview.FindChild<Label>("Money").SetLabelText(Util::GetMoneyString(battle.MayLootMoney));
  preview.FindChild<Label>("Feat").SetLabelText(battle.MayLootFeat);
}

void FightMainPvp::StartFighting() {
  FightMode::StartFighting();
  // A report is avenged only once.
  if (const AnchorRef& report = PvpAttribute::Instance().FuckbackAnchorInfo) {
    // Clears the mark on the report that PvpAttribute refers to, not on a copy; without a report
    // nothing is done.
    report->isFuckback = false;
  }
}

void FightMainPathOfHero::OnStart() {
  ShowDeployment();
  DropPresets();
  Hide(kLootPreview);
  Hide(kAutoAirSupport);
}

void FightMainWanted::OnStart() {
  ShowDeployment();
  DropPresets();
  Hide(kLootPreview);
}

void FightMainLegionWar::OnStart() {
  ShowDeployment();
  Hide(kLootPreview);
  Hide(kReplayGroup);
  BindClick(kQuit, &FightMainLegionWar::OnClickQuit);
}

void FightMainLegionWar::OnClickQuit() {
  GGameClientMessages::OnLegionCancelAttack();
  World::LoadLevelAsync_lua(World::Scene::CITY);
}

}  // namespace drossmere
