#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Config/Rows.h"
#include "host/Object.h"
#include "host/stores/DataItem.h"
#include "host/tables/Heroes.h"
#include "host/tables/Units.h"

// What the hero and equipment screens share about their item grids.

namespace drossmere {

/// Grids of items sort by name: the strengthen stone first, empty cells last.
inline constexpr std::string_view kStoneCellName = "0";
inline constexpr std::string_view kEmptyCellName = "zzzz";

/// The cells of an equipment bag that holds `entries`: five more than `entries` + 20 rounded down
/// to a multiple of 5, at most `capacity`.
int BagCellCount(int entries, int capacity);

/// Adds cells made by `make` until `cells` fill the player's equipment bag. Cells are never
/// removed, so that a bag emptied meanwhile keeps its grid.
template <class Cell, class Make>
void GrowBag(std::vector<Cell>& cells, const Make& make) {
  const int wanted =
      BagCellCount(static_cast<int>(DataItem::Equips().size()), DataItem::EquipBagCount());
  while (std::ssize(cells) < wanted) cells.push_back(make());
}

/// Grows a bag's grid to fill the player's equipment bag, with `Cell` rows made from `cellTemplate`
/// that drag `panel`; `bind` binds each new cell.
template <class Cell, class Bind>
void SizeBag(std::vector<std::shared_ptr<Cell>>& cells, Grid grid, Object cellTemplate,
             ScrollPanel panel, const Bind& bind) {
  GrowBag(cells, [&] {
    auto cell = AddRow<Cell>(grid, cellTemplate);
    panel.DragWith(cell->Root());
    bind(cell);
    return cell;
  });
  grid.Reposition();
}

/// "item_" and three digits: 9 minus the quality, the type and the part, so that better pieces come
/// first. An unset quality counts as the best, an unset type or part as 9. `prefix` goes between.
std::string ItemSortName(const ItemRow& row, std::string_view prefix = {});

/// Whether a piece may stand in the bag of the hero with that table id: -1 for none.
bool IsForHero(const ItemRow& row, int heroTableId);

/// An item's name; empty when it has no row.
std::string ItemName(int itemId);

/// The hero's voice, on a tap of its model.
void PlayHeroVoice(int heroTableId);

/// What that many strengthen steps give a hero; null without a row.
const HeroStepRow* HeroSteps(int tableId, int steps);

/// A hero's card of the recruit panel and of the first-hero choice: name, description, figures and
/// the icons of its attack and armour.
void ShowHeroCard(Object card, const HeroRow& row);

/// Five stars under `parent`, named "1" to "5": the first `star` lit.
void ShowStars(Object parent, int star);

}  // namespace drossmere
