/*
 * Fills a scrolling grid with one cell per entry of the tidied item list. The grid starts with
 * eight empty cells and grows when the list needs more. Cells are reused from one showing to the
 * next.
 */
#include "UI/ItemBag/ItemBag.h"

#include "Config/Rows.h"
#include "host/Common.h"
#include "host/Util.h"

namespace drossmere {

namespace {

constexpr int kCellsThatFit = 8;

}  // namespace

void ItemBag::OnStart() {
  m_Items.clear();
  m_Panel = Find<ScrollPanel>("Panel/Scroll");
  m_Grid = m_Panel.FindChild<Grid>("Grid");
  m_Template = Find("Panel/Item");
  BindClick("Panel/Close", &ItemBag::OnClickClose);

  m_Panel.ResetPosition();
  for (int cell = 0; cell < kCellsThatFit; ++cell) AddCell();
  FitPanel();
}

void ItemBag::AddCell() {
  m_Items.push_back(AddRow<SingleItem>(m_Grid, m_Template));
  m_Items.back()->Init(nullptr);
}

void ItemBag::OnShow() {
  // Every cell is emptied first: after a longer list, the cells past the end of the new one would
  // otherwise still show old stacks.
  for (const auto& cell : m_Items) cell->Init(nullptr);

  // An entry keeps the cell of its place in the list, so a skipped stone leaves its cell empty.
  const std::vector<ItemRef> entries = DataItem::TidyItems();
  for (std::size_t k = 0; k < entries.size(); ++k) {
    if (entries[k]->TableId == ITEM_ID::ITEM_STRENGTHEN) continue;
    if (k >= m_Items.size()) {
      AddCell();
      m_Items.back()->Init(entries[k]);
    } else {
      m_Items[k]->Init(entries[k]);
    }
  }
  FitPanel();
}

void ItemBag::FitPanel() {
  m_Grid.Reposition();
  Util::ClosePanelSlide(kCellsThatFit, m_Grid, m_Panel);
}

}  // namespace drossmere
