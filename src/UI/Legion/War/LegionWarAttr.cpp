/*
 * Builds one row per entry of the legion city table when the window starts. The table supplies the
 * building ids, while each row's icon and text come from the own camp's present building data in
 * LegionWarAttribute. Nothing here redraws the rows afterwards.
 */
#include "UI/Legion/War/LegionWarAttr.h"

#include "Config/Rows.h"
#include "Enum/LEGIONBUILDTYPE.h"
#include "host/Util.h"
#include "host/stores/LegionWarAttribute.h"

namespace drossmere {

namespace {

/// Even rows are tinted, which stripes the list.
constexpr Color kStripe = Color::Rgb(221, 209, 187);
constexpr Vector3 kHeadquartersIconSize{140, 140, 1};
/// More rows than this do not fit, and scroll.
constexpr int kRowsThatFit = 3;

}  // namespace

void LegionWarAttr::OnStart() {
  BindClick("Panel/Bg/Close", &LegionWarAttr::OnClickClose);
  const auto grid = Find<Grid>("Panel/List/Grid");
  int number = 0;
  FillGrid(
      grid, Find("Panel/Item"), TableManager::TableLegionCity().Datas(),
      [&](Object row, const LegionCityRow& building) { InitItem(row, ++number, building.index); });
  Util::ClosePanelSlide(kRowsThatFit, grid, Find<ScrollPanel>("Panel/List"));
}

// Numbers start at 1, so row 1 shows Left and keeps its colour, while row 2 hides Left and gets
// the stripe.
void LegionWarAttr::InitItem(Object row, int number, int buildId) {
  const bool isOdd = number % 2 == 1;
  row.FindChild("Left").SetActive(isOdd);
  if (!isOdd) row.FindChild("Right").SetColor(kStripe);

  const WarBuildInfo* const building =
      LegionWarAttribute::Instance().GetSelfBuildInfoByTableId(buildId);
  const LegionCityLevelRow* const level = building ? building->DataBase() : nullptr;
  // Without building or level data the row keeps its stripe, but also the template's icon and
  // text.
  if (!level) return;
  const auto icon = row.FindChild<Sprite>("Icon");
  icon.SetSpriteName(level->AttrImage);
  if (buildId == static_cast<int>(LEGIONBUILDTYPE::LegionWar_HQ)) {
    icon.SetLocalScale(kHeadquartersIconSize);
  }
  row.FindChild<Label>("Text").SetLabelText(level->Text);
}

}  // namespace drossmere
