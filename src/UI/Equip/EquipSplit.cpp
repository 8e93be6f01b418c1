/*
 * Moves items between the bag's cells and a list of entries to split, m_SplitData, which is the
 * source for the entry cells, the yield, the cost and the request. A tap in the bag adds to the
 * list, and a tap on an entry takes it out and puts it back in the bag. Both then call ShowYield,
 * so the totals follow the list. The bag's cells are changed only on screen until the window is
 * shown again and refilled from DataItem.
 */
#include "UI/Equip/EquipSplit.h"

#include <algorithm>

#include "Config/Looks.h"
#include "Config/Rows.h"
#include "UI/Equip/SplitItem.h"
#include "UI/Hero/GearRules.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/SoundManager.h"
#include "host/TABLE.h"
#include "host/Util.h"

namespace drossmere {

namespace {

// Both the limit of the list and the number of entry cells, so an entry cannot lack a cell.
constexpr std::size_t kMostEntries = 8;
/// Coins for each unit of material that a split gives.
constexpr int kCoinsPerMaterial = 500;
constexpr std::string_view kMoveSound = "Art/Sound/fangru";
constexpr std::string_view kSplitSound = "Art/Sound/fenjie";
constexpr std::string_view kSplitEffect = "Art/Effect/fenjie";

}  // namespace

void EquipSplit::OnStart() {
  m_BagCells.clear();
  m_SplitCells.clear();
  m_SplitData.clear();
  m_BagGrid = Find<Grid>("Panel/Split/Bag/Grid");
  m_SplitGrid = Find<Grid>("Panel/Split/List");
  m_Tab = Find<Checkbox>("Panel/Tabs/Split");
  m_Tab.OnChange(Callback(&EquipSplit::OnCheckTab));
  m_BagShown = false;
  BindClick("Panel/Split/Button", &EquipSplit::OnClickSplit);
}

void EquipSplit::OnShow() {
  m_BagShown = false;
  // Emptied before ShowBag, which draws the entry cells from this list.
  m_SplitData.clear();
  // If another tab is open, m_BagShown stays false and OnCheckTab does the filling later.
  // ShowYield runs either way and brings the totals back to 0.
  if (m_Tab.IsChecked()) ShowBag();
  ShowYield();
}

// The tab's cells are made on its first showing, and filled on its first showing after each
// showing of the window.
void EquipSplit::OnCheckTab(bool checked) {
  // Returning to the tab in the same showing does not refill it, which would put listed items back
  // in the bag's cells as well.
  if (checked && !m_BagShown) ShowBag();
}

void EquipSplit::ShowBag() {
  m_BagShown = true;
  if (m_BagCells.empty()) {
    SizeBag(m_BagCells, m_BagGrid, Find("Panel/Split/Cell"), Find<ScrollPanel>("Panel/Split/Bag"),
            [this](const auto& cell) { BindClick(cell->Root(), &EquipSplit::OnTapBag, cell); });
    for (std::size_t place = 0; place < kMostEntries; ++place) {
      auto cell = AddRow<SplitItem>(m_SplitGrid, Find("Panel/Split/Cell"));
      // The tap is bound before the cell is moved into the vector, since the move leaves the local
      // pointer empty.
      BindClick(cell->Root(), &EquipSplit::OnTapEntry, cell);
      m_SplitCells.push_back(std::move(cell));
    }
  }
  FillBag();
  RefillSplit();
}

// Entry k of the bag has cell k; the material takes the first empty one. Worn pieces stay out.
void EquipSplit::FillBag() {
  using Kind = SplitItem::Kind;
  for (const auto& cell : m_BagCells) cell->Init(nullptr, Kind::Bag);
  const std::vector<ItemRef> bag = DataItem::Equips();
  for (std::size_t k = 0; k < bag.size() && k < m_BagCells.size(); ++k) {
    const ItemRow* const row = bag[k]->Data();
    // Medals leave a gap, which the material may take. Debris is let in here.
    if (row && row->Type != ITEMTYPE::Medal) m_BagCells[k]->Init(bag[k], Kind::Bag);
  }
  const ItemRef stone = DataItem::GetItemByTableId(ITEM_ID::ITEM_STRENGTHEN);
  const auto empty = std::find_if(m_BagCells.begin(), m_BagCells.end(),
                                  [](const auto& cell) { return !cell->Item(); });
  // The material is shown only if some is held and a cell is free.
  if (stone && stone->Number > 0 && empty != m_BagCells.end()) {
    (*empty)->Init(stone, Kind::Material);
  }
  m_BagGrid.Reposition();
}

// Every entry shows in its own cell, whatever its type.
void EquipSplit::RefillSplit() {
  for (std::size_t place = 0; place < m_SplitCells.size(); ++place) {
    // Places past the end of the list are emptied: with 3 entries, cells 0 to 2 are filled and 3
    // to 7 cleared.
    m_SplitCells[place]->Init(place < m_SplitData.size() ? m_SplitData[place] : nullptr,
                              SplitItem::Kind::Entry);
  }
  m_SplitGrid.Reposition();
}

void EquipSplit::ShowYield() {
  const ItemRow* const material = TableManager::TableItem().GetElement(ITEM_ID::ITEM_STRENGTHEN);
  if (!material) return;
  Find<Sprite>("Panel/Split/Yield/Icon").SetSpriteName(material->Image);
  // An empty list counts as 0 without asking Util. A count of 12 shows a cost of 6000 coins.
  const int count = m_SplitData.empty() ? 0 : Util::GetSplitCount(m_SplitData);
  Find<Label>("Panel/Split/Yield/Count").SetLabelText(count);
  Find<Label>("Panel/Split/Cost/Value").SetLabelText(count * kCoinsPerMaterial);
}

void EquipSplit::OnTapBag(const std::shared_ptr<SplitItem>& cell) {
  // The material's cell has another kind, so tapping it does nothing.
  if (cell->m_Type != SplitItem::Kind::Bag || !cell->Item()) return;
  // A full list refuses the tap before anything has changed.
  if (m_SplitData.size() >= kMostEntries) return;
  // The item is listed before its cell is altered, as the cell may be emptied below.
  m_SplitData.push_back(cell->Item());
  RefillSplit();
  ShowYield();
  SoundManager::PlaySound(kMoveSound);
  // Debris moves one unit a tap: a cell with 3 goes to 2 and keeps its item, so the same item can
  // be listed several times. Other items leave the cell at once.
  if (cell->IsDebris()) {
    cell->SetDebrisNum(cell->m_DebrisNum - 1);
  } else {
    cell->Init(nullptr, SplitItem::Kind::Bag);
  }
  m_BagGrid.Reposition();
}

void EquipSplit::OnTapEntry(const std::shared_ptr<SplitItem>& cell) {
  // A copy is kept, because the item is still needed after the list has changed.
  const ItemRef entry = cell->Item();
  if (cell->m_Type != SplitItem::Kind::Entry || !entry) return;
  // Erases one match only, so of three equal debris entries two remain.
  if (const auto listed = std::find(m_SplitData.begin(), m_SplitData.end(), entry);
      listed != m_SplitData.end()) {
    m_SplitData.erase(listed);
  }
  ReturnToBag(entry);
  ShowYield();
  SoundManager::PlaySound(kMoveSound);
  // Only the tapped cell is emptied. After taking B from A, B, C the cells show A, a gap, C, while
  // the list is A, C; the next RefillSplit closes the gap.
  cell->Init(nullptr, SplitItem::Kind::Entry);
  m_SplitGrid.Reposition();
}

// Debris goes back to the cell that holds more of it, if there is one.
void EquipSplit::ReturnToBag(const ItemRef& entry) {
  const auto isEmpty = [](const auto& cell) { return !cell->Item(); };
  if (const ItemRow* const row = entry->Data(); row && TABLE::IsEquipDebris(row->Type)) {
    // Debris is matched by the index of its row, not by the item itself. IsDebris() is asked
    // before the cell's item is followed.
    const auto holder = std::find_if(m_BagCells.begin(), m_BagCells.end(), [&](const auto& cell) {
      return cell->IsDebris() && cell->m_Type == SplitItem::Kind::Bag &&
             cell->Item()->Data()->index == row->index;
    });
    // A holder with 2 goes to 3. Without one, the debris starts again at 1 in the first empty
    // cell, and other items also take the first empty cell, which need not be the one they came
    // from.
    if (holder != m_BagCells.end()) {
      (*holder)->SetDebrisNum((*holder)->m_DebrisNum + 1);
    } else if (const auto empty = std::find_if(m_BagCells.begin(), m_BagCells.end(), isEmpty);
               empty != m_BagCells.end()) {
      (*empty)->Init(entry, SplitItem::Kind::Bag);
      (*empty)->SetDebrisNum(1);
    }
  } else if (const auto empty = std::find_if(m_BagCells.begin(), m_BagCells.end(), isEmpty);
             empty != m_BagCells.end()) {
    (*empty)->Init(entry, SplitItem::Kind::Bag);
  }
  m_BagGrid.Reposition();
}

// An empty list goes out too, at no cost.
void EquipSplit::OnClickSplit() {
  const int cost = m_SplitData.empty() ? 0 : Util::GetSplitCount(m_SplitData) * kCoinsPerMaterial;
  if (Util::CheckItem(ITEM_ID::MONEY, cost)) return Split();
  // When the coins do not suffice, the split is left as a callback.
  Util::SetCheckCallBack(Callback(&EquipSplit::OnRetrySplit));
}

void EquipSplit::OnRetrySplit() {
  // The list may have been emptied since the click, and then nothing is sent. Otherwise it goes
  // out as it stands now, not as it was when clicked.
  if (!m_SplitData.empty()) Split();
}

void EquipSplit::Split() {
  GGameClientMessages::EquipSplit(m_SplitData);
  SoundManager::PlaySound(kSplitSound);
  for (const auto& cell : m_SplitCells) {
    // Empty entry cells get no effect.
    if (cell->Item()) PlayEffect(cell->Root(), kSplitEffect);
  }
}

}  // namespace drossmere
