/*
 * Fills the guide's grid anew on each show, one row for each piece of advice in the table, with
 * its text and a picture.
 */
#include "UI/PlayerCard/GrowGuide.h"

#include "Config/Rows.h"
#include "host/ResourceManager.h"
#include "host/tables/Growth.h"

namespace drossmere {

void GrowGuide::OnStart() { BindClick("Panel/Bg/Close", &GrowGuide::OnClickClose); }

void GrowGuide::OnShow() {
  FillGrid(Find<Grid>("Panel/Table/Grid"), Find("Panel/Table/CopyItem"),
           TableManager::GetGrowGuideDatas(), [](Object row, const GrowGuideRow& advice) {
             row.FindChild<Label>("Label").SetLabelText(advice.text);
             // The atlas comes from the advice itself, so the picture is created under the row
             // here instead of being looked up in it.
             const Sprite picture = ResourceManager::InstantiateSprite(advice.atlas, row);
             picture.SetSpriteName(advice.image);
             picture.SetLocalScale({100, 100, 1});
             picture.SetLocalPosition({0, 0, -1});
             picture.SetDepth(10);
           });
}

}  // namespace drossmere
