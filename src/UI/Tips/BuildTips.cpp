/*
 * Shows a building's description, with the name taken from the level's row and the picture and
 * text from the building's own row.
 */
#include "UI/Tips/BuildTips.h"

namespace drossmere {

void BuildTips::OnStart() { BindClick("Panel/Bg/Close", &BuildTips::OnClickClose); }

void BuildTips::Init(const BuildingRow& building, const BuildingLevelRow& level) {
  Find<Label>("Panel/Bg/Titletext").SetLabelText(level.Name);
  Find<Sprite>("Panel/Item").SetSpriteName(building.ImageName);
  Find<Label>("Panel/Text").SetLabelText(building.BuildText);
}

}  // namespace drossmere
