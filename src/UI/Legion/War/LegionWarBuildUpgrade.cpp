/*
 * Shows an own war building with its upgrade price and time, and sends the upgrade request. Init
 * fills the window and sums up in the m_Unavailable checkbox whether an upgrade is barred by
 * funds, the legion's level or an upgrade in progress. OnClickUpgrade relies on that checkbox, so
 * Init must have run before a tap means anything. The funds are compared once more at the tap, and
 * the window closes after the request.
 */
#include "UI/Legion/War/LegionWarBuildUpgrade.h"

#include "Config/Globals.h"
#include "Config/Looks.h"
#include "host/GGameClientMessages.h"
#include "host/Util.h"
#include "host/stores/DataLegion.h"
#include "host/stores/LegionWarAttribute.h"

namespace drossmere {

namespace {

constexpr PromptType kOnlyOfficers{800003};
constexpr PromptType kFundsTooLow{800002};

constexpr double kModelScale = 30;
/// No requirement is shown from this level on.
constexpr int kTopLevel = 100;

}  // namespace

void LegionWarBuildUpgrade::OnStart() {
  m_Unavailable = Find<Checkbox>("Panel/Upgrade/Button/Checkbox");
  BindClick("Panel/Bg/Close", &LegionWarBuildUpgrade::OnClickClose);
  BindClick("Panel/Upgrade/Button", &LegionWarBuildUpgrade::OnClickUpgrade);
}

void LegionWarBuildUpgrade::Init(int buildId) {
  m_BuildId = buildId;
  const LegionWarAttribute& war = LegionWarAttribute::Instance();
  const WarBuildInfo* const building = war.GetSelfBuildInfoByTableId(buildId);
  const LegionCityRow* const data = building ? building->Data() : nullptr;
  const LegionCityLevelRow* const level = building ? building->DataBase() : nullptr;
  if (!data || !level) return;

  Find("Panel/Info").SetActive(true);
  Find("Panel/Upgrade").SetActive(true);
  Find<Label>("Panel/Bg/Title").SetLabelText(data->Name);
  Find<Label>("Panel/Info/Level").SetLabel(building->Level);
  Find<Label>("Panel/Info/Text").SetLabelText(level->Text);
  Find<Sprite>("Panel/Info/Icon").SetSpriteName(level->AttrImage);
  const Object holder = Find("Panel/Info/Model");
  holder.ClearChildren();
  AddModel(holder, level->File).SetLocalScale({kModelScale, kModelScale, kModelScale});

  const auto price = Find<Label>("Panel/Upgrade/Price/Label");
  price.SetLabel(level->NeedMoney);
  // A war building never rises above the legion's level.
  const int legionLevel = DataLegion::Instance().Level;
  const bool atLegionLevel = building->Level >= legionLevel;
  // Funds equal to the price are enough: a price of 500 is barred at 499 and allowed at 500.
  m_Unavailable.SetChecked(war.BattleMoney() < level->NeedMoney || atLegionLevel);

  const auto requirement = Find<Label>("Panel/Upgrade/Need");
  const Object timeGroup = Find("Panel/Upgrade/Time");
  // The requirement and the time group exclude each other. A building at level 12 in a level 12
  // legion shows 13 as the requirement and stops there; at level 100 in a level 100 legion the
  // time group is shown instead, with the button still unavailable.
  const bool needsLegionLevel = atLegionLevel && building->Level < kTopLevel;
  requirement.SetActive(needsLegionLevel);
  timeGroup.SetActive(!needsLegionLevel);
  if (needsLegionLevel) {
    requirement.SetLabel(building->Level + 1);
    return;
  }
  const auto time = Find<Label>("Panel/Upgrade/Time/Label");
  if (building->IsUpgrading) {
    // A running upgrade bars another one even when funds and legion level would allow it. The
    // price then comes from the next level's row, if there is one.
    m_Unavailable.SetChecked(true);
    if (const LegionCityLevelRow* const next = building->NextDataBase()) {
      price.SetLabel(next->NeedMoney);
    }
    Util::SetCountDown(time, building->Timer);
  } else {
    // The label may still carry a countdown from an earlier Init, so that is cleared before the
    // fixed duration is written.
    Util::ClearCountDown(time);
    time.SetLabelText(Util::GetCharCountDown(level->Time));
  }
}

void LegionWarBuildUpgrade::OnClickUpgrade() {
  // The rank check comes first, so a member who is no officer gets a prompt even when the button
  // is unavailable; an officer's tap on an unavailable button does nothing.
  if (!DataLegion::Instance().IsOfficer()) return ShowPrompt(kOnlyOfficers);
  if (m_Unavailable.IsChecked()) return;
  const LegionWarAttribute& war = LegionWarAttribute::Instance();
  const WarBuildInfo* const building = war.GetSelfBuildInfoByTableId(m_BuildId);
  const LegionCityLevelRow* const level = building ? building->DataBase() : nullptr;
  if (!level) return;
  // The funds may have fallen since the window was filled.
  if (war.BattleMoney() < level->NeedMoney) return ShowPrompt(kFundsTooLow);
  GGameClientMessages::LegionBuildUpgrade(m_BuildId);
  OnClickClose();
}

}  // namespace drossmere
