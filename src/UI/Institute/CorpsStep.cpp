/*
 * Reads the demands of a step from the corps row being left, and sends the request for it. Needs
 * without a valid table value count as 0, while coins and time first go through the passive buffs.
 * The institute's windows share these functions, so they show the same figures.
 */
#include "UI/Institute/CorpsStep.h"

#include "Config/Amounts.h"
#include "Config/ScreenKeys.h"
#include "host/GGameClientMessages.h"
#include "host/GameUI.h"
#include "host/TABLE.h"

namespace drossmere {

namespace {

constexpr Color kAdvancedName = Color::Rgb(0, 255, 0);
constexpr Color kAdvanceBackground = Color::Rgb(255, 202, 88);

}  // namespace

bool IsAdvanceStep(const CorpsRow& corps) { return !TABLE::IsInvalidInt32(corps.Stage); }

ResearchNeeds StepNeeds(const CorpsRow& corps) {
  return {.playerLevel = TABLE::ValueOr(corps.UpgradePlayerLv, 0),
          .coins = Reduced(PASSIVEBUFF_TYPE::CORPS_UP_MONEY, corps.UpgradeNeedMoney),
          .rare = TABLE::ValueOr(corps.UpgradeNeedRare, 0)};
}

int StepCrystals(const CorpsRow& corps) { return TABLE::ValueOr(corps.UpgradeNeedCrystal, 0); }

double StepSeconds(const CorpsRow& corps, const BuildingInfo& institute) {
  // The passive buff shortens the table's time first, and the institute's bonus then works on the
  // result.
  return AfterTimeBonus(institute, Reduced(PASSIVEBUFF_TYPE::CORPS_UP_TIME, corps.UpgradeNeedTime));
}

int TrainingCost(const CorpsRow& corps) { return TABLE::ValueOr(corps.NeedResource.field2, 0); }

void ShowAdvanceColors(Label name, Sprite background, int baseId, const CorpsRow& corps) {
  // A type that has advanced gets both colours, one about to advance only the background.
  // Otherwise neither is touched, so a caller that reuses its widgets must reset them first.
  const bool hasAdvanced = TableManager::GetCorpsAdvanceLV(baseId) > 0;
  if (hasAdvanced) name.SetColor(kAdvancedName);
  if (hasAdvanced || IsAdvanceStep(corps)) background.SetColor(kAdvanceBackground);
}

void StartStep(int buildId, int baseId, Object window) {
  GGameClientMessages::CorpsUpgrade(buildId, baseId);
  GameUI::closeUI(window);
  GameUI::closeUI(UI_INSTITUTE);
}

}  // namespace drossmere
