/*
 * Shows a batch of prizes that pop up one after another, with a ribbon over the window. SetItem
 * empties the grid, then creates each cell at zero size, fills it through ShowPrize and schedules
 * Grow for it. The ribbon in m_Caidai follows the window instead: OnShow replaces it, whatever the
 * prizes are.
 */
#include "UI/Reward/TimeResultTen.h"

#include <cstdint>

#include "Config/Globals.h"
#include "Config/Looks.h"
#include "Config/Screens.h"
#include "UI/UI_ACTIVITY/PrizeWheel.h"
#include "host/ResourceManager.h"
#include "host/SoundManager.h"
#include "host/TABLE.h"
#include "host/Tween.h"
#include "host/tables/Items.h"

namespace drossmere {

namespace {

constexpr double kGrowSeconds = 0.2;
constexpr double kSecondsApart = 0.1;
constexpr Vector3 kGrownFrom{2.5, 2.5, 1};
constexpr Vector3 kGrown{1.4, 1.4, 1};
constexpr Vector3 kCorner{30, -30, -1};

void Grow(Object cell) {
  // The cell jumps to 2.5 times its size and then shrinks to 1.4, so it seems to drop into place.
  cell.SetLocalScale(kGrownFrom);
  Util::UtilTweenScale(cell, kGrowSeconds, kGrown).SetTweenMethod(TweenMethod::EaseIn);
}

void ShowPrize(Object cell, const PrizeRecord& prize) {
  const ItemRow* item = TableManager::TableItem().GetElement(prize.tableId);
  cell.FindChild<Label>("Num").SetLabelText(prize.num);
  // With no table row, the count is still shown and the rest of the cell stays as the template has
  // it.
  if (!item) return;
  const bool isCorps = IsCorpsPrize(prize.tableId);
  const auto picture = cell.FindChild<Sprite>(isCorps ? "IconCorp" : "Icon");
  cell.FindChild("IconCorp").SetActive(isCorps);
  cell.FindChild("Icon").SetActive(!isCorps);
  picture.SetSpriteName(item->Image);
  cell.FindChild("Bg").SetColor(QualityColor(item->Quality));
  if (TABLE::IsEquipDebris(item->Type)) {
    // The puzzle mark is a copy of the prize's picture, renamed and given its own sprite, then
    // moved to the corner.
    const auto piece = Sprite(picture.Instantiate(cell).GetId());
    piece.SetName("Debris");
    piece.SetSpriteName("puzzlepiece");
    piece.SetLocalPosition(kCorner);
  }
}

}  // namespace

void TimeResultTen::OnStart() {
  m_Caidai = {};  // the ribbon of an earlier opening went with it
  BindClick("Panel", &TimeResultTen::OnClickClose);
}

void TimeResultTen::OnShow() {
  // Removes the ribbon of an earlier show, so that two never overlap.
  DestroyCaidai();
  m_Caidai = Util::CreateCaidai(Root());
}

void TimeResultTen::DestroyCaidai() {
  m_Caidai.Destroy();
  m_Caidai = {};
}

void TimeResultTen::SetItem(const std::vector<PrizeRecord>& prizes) {
  const auto grid = Find<Grid>("Panel/Grid");
  grid.ClearChildren();
  for (std::size_t k = 1; k <= prizes.size(); ++k) {
    const Object cell =
        ResourceManager::InstantiateGameObjectFromResource("Prog/Template/Item", grid);
    cell.SetName(Join("Item", ZeroPadded(static_cast<std::int64_t>(k), 2)));
    // Zero width and height hide the cell until its turn to grow.
    cell.SetLocalScale({0, 0, 1});
    ShowPrize(cell, prizes[k - 1]);
    // Cell 1 starts after 0.3 seconds and cell 10 after 1.2. Growing takes 0.2, so neighbours
    // overlap. The cell is captured by value because the loop variable is gone by then.
    addTimeCallBack(static_cast<double>(k + 2) * kSecondsApart, [cell] { Grow(cell); });
  }
  // Runs once, after the last cell has been added.
  grid.Reposition();
  SoundManager::PlaySound("Art/Sound/smallprize");
}

}  // namespace drossmere
