/*
 * Spreads the filling of grids over frames. Add queues a batch and Step advances each unfinished
 * one by a few rows, moving every new row of a sorted grid to its place by name, through an index
 * where that agrees with the grid and otherwise by a walk. A grid that received rows is owed a
 * layout. The Before hooks settle that early when positions are about to be used or disturbed, and
 * the last frame of a batch settles it in any case.
 */
#include "headless/services/RowFills.h"

#include <algorithm>
#include <utility>

#include "Config/Rows.h"
#include "headless/Client.h"
#include "host/Util.h"

namespace drossmere {

namespace headless {
namespace {

bool Sorted(Grid grid) {
  const auto* state = Host().tree.Widget<GridState>(grid);
  return state && state->sorted;
}

}  // namespace

Object RowFills::ParentOf(Object object) { return object.GetParent(); }

bool RowFills::HidesInactive(Object grid) {
  const auto* state = Host().tree.Widget<GridState>(grid);
  return state && state->hideInactive;
}

bool RowFills::Owes(Object grid) const {
  return grid && std::find(m_Owed.begin(), m_Owed.end(), grid) != m_Owed.end();
}

void RowFills::LayOutIf(bool needed) {
  if (!needed) return;
  // One need settles every owed grid. The list is emptied beforehand, so that a call coming back
  // here from Reposition finds nothing owed and cannot change the list being walked.
  for (const Grid grid : std::exchange(m_Owed, {})) grid.Reposition();
}

void RowFills::BeforeCopy(Object original) {
  if (m_Owed.empty()) return;
  // A copy carries owed positions if the original is a row of an owed grid, or if it is such a
  // grid or holds one, which the climb from each grid finds out.
  bool holdsOwed = Owes(ParentOf(original));
  for (const Grid grid : m_Owed) {
    for (Object above = grid; !holdsOwed && above; above = ParentOf(above)) {
      holdsOwed = above == original;
    }
  }
  LayOutIf(holdsOwed);
}

RowFills::NameIndex* RowFills::IndexOf(Grid grid) {
  const auto found = std::find_if(m_Indexes.begin(), m_Indexes.end(),
                                  [grid](const NameIndex& index) { return index.grid == grid; });
  return found == m_Indexes.end() ? nullptr : &*found;
}

bool RowFills::Index(Grid grid, Object besides) {
  NameIndex* index = IndexOf(grid);
  if (!index) index = &m_Indexes.emplace_back(NameIndex{grid, {}, false, false});
  auto& rows = index->rows;
  rows.clear();
  const Tree& tree = Host().tree;
  for (const Object row : tree.Children(grid)) {
    // The row being placed still stands last, where its name could make sorted rows look unsorted.
    if (row == besides) continue;
    const std::string& name = tree.Find(row)->look.name;
    // Rows "a", "c", "b" stop at "b" and leave the index empty and invalid. Equal names pass, and
    // the hint at the end keeps them in the grid's order.
    if (!rows.empty() && name < std::prev(rows.end())->first) {
      rows.clear();
      return index->valid = false;
    }
    rows.emplace_hint(rows.end(), name, row);
  }
  return index->valid = true;
}

void RowFills::Place(Grid grid, Object row) {
  Tree& tree = Host().tree;
  NameIndex* const index = IndexOf(grid);
  const Node* const node = tree.Find(row);
  if (!node) return;
  // An index found out of step is made again once, if the rows are still in order.
  if (index && !index->valid && index->retry) {
    // Cleared so that, if the rows prove unsorted, later rows go straight to the walk instead of
    // each paying for another rebuild.
    index->retry = false;
    Index(grid, row);
  }
  if (index && index->valid) {
    auto& rows = index->rows;
    // The new row goes behind those of equal name: among "1", "2", "2", "3", another "2" lands
    // just before "3".
    const auto next = rows.upper_bound(node->look.name);
    const auto holds = [&](auto at) {
      const Node* const held = tree.Find(at->second);
      return held && held->parent == grid && held->look.name == at->first;
    };
    // The index agrees with the grid where the row goes: one entry for each row but the new one,
    // which came last, and the rows on either side of its place are the neighbours it names.
    const Object after = next == rows.end() ? Object() : next->second;
    bool fits = tree.Children(grid).size() == rows.size() + 1 && tree.LastChild(grid) == row &&
                (next == rows.end() || holds(next));
    if (fits && next != rows.begin()) {
      const auto before = std::prev(next);
      // When nothing comes after the new row, its neighbour is followed by the row itself, which
      // is still last in the grid.
      fits = holds(before) && tree.NextSibling(before->second) == (after ? after : row);
    } else if (fits && after) {
      fits = *tree.Children(grid).begin() == after;
    }
    if (fits) {
      tree.MoveBefore(row, after);
      rows.emplace_hint(next, node->look.name, row);
      return;
    }
    index->valid = false;
    index->retry = true;
    rows.clear();
  }
  tree.PlaceByName(row);
}

void RowFills::Advance(Batch& batch) {
  Tree& tree = Host().tree;
  const Grid grid = batch.grid;
  // The rows already there are in order, since the first frame sorted them, as a layout would.
  if (batch.rows.empty() && Sorted(grid)) {
    tree.SortChildrenByName(grid);
    Index(grid);
  }
  m_Filling = grid;
  // Seven rows at three a frame take three frames, of 3, 3 and 1. A count of zero adds nothing and
  // ends in its first frame, onEnd included.
  for (int left = batch.rowsPerFrame; left > 0 && batch.rows.size() < batch.count; --left) {
    // Recorded before it is filled, so that a replacement queued by fillRow destroys this row with
    // the others.
    batch.rows.push_back(AddRow(grid, batch.rowTemplate));
    batch.fillRow(batch.rows.back(), batch.rows.size() - 1);
    // Empty once fillRow has queued a batch of the same name for this grid. The old batch then
    // stops without a layout or its onEnd.
    if (!batch.grid) break;
    if (Sorted(grid)) Place(grid, batch.rows.back());
  }
  m_Filling = {};
  if (!batch.grid) return;
  if (!Owes(grid)) m_Owed.push_back(grid);
  batch.done = batch.rows.size() == batch.count;
  if (!batch.done) return;
  // The whole grid, as every frame of the fill would have left it.
  std::erase(m_Owed, grid);
  grid.Reposition();
  if (batch.onEnd) batch.onEnd();
}

void RowFills::Add(Batch batch) {
  if (!batch.grid) return;
  for (const auto& earlier : m_Batches) {
    if (earlier->grid != batch.grid || earlier->name != batch.name) continue;
    for (const Object row : earlier->rows) row.DestroyImmediate();
    // Emptied rather than erased, because Add may be called from this batch's own fillRow; Step
    // erases it afterwards.
    earlier->grid = {};
  }
  m_Batches.push_back(std::make_shared<Batch>(std::move(batch)));
}

void RowFills::Step() {
  // By index, because filling a row may queue further batches.
  for (std::size_t i = 0, count = m_Batches.size(); i < count; ++i) {
    // The batch is held by pointer, so this reference outlasts growth of the vector. Batches
    // queued during the loop lie beyond the count and start with the next Step.
    Batch& batch = *m_Batches[i];
    if (batch.grid && !batch.done) Advance(batch);
  }
  // Finished batches stay while their grid exists, so that a later one of the same name can still
  // remove their rows.
  std::erase_if(m_Batches, [](const auto& batch) { return !batch->grid; });
  std::erase_if(m_Owed, [](Grid grid) { return !grid; });
  // An index lasts while a batch fills its grid.
  std::erase_if(m_Indexes, [this](const NameIndex& index) {
    return !index.grid || std::none_of(m_Batches.begin(), m_Batches.end(), [&](const auto& batch) {
      return batch->grid == index.grid && !batch->done;
    });
  });
}
bool RowFills::IsBusy() const {
  return std::any_of(m_Batches.begin(), m_Batches.end(),
                     [](const auto& batch) { return !batch->done; });
}

}  // namespace headless

using namespace headless;

void Util::InstantiateQueueItem(std::string_view batch, std::size_t count, Object rowTemplate,
                                int rowsPerFrame, Grid grid,
                                std::function<void(Object, std::size_t)> fillRow, Action onEnd) {
  // At least one row a frame, since with zero the batch would never be done.
  Host().rowFills.Add({std::string(batch), grid, rowTemplate, count, std::max(rowsPerFrame, 1),
                       std::move(fillRow), std::move(onEnd)});
}

void Util::ClosePanelSlide(int rowsThatFit, Grid grid, ScrollPanel panel) {
  const Tree::ChildList rows = Host().tree.Children(grid);
  auto* const scroll = Host().tree.Widget<ScrollState>(panel);
  if (!grid || !scroll) return;
  // Only active rows count: where five fit, five leave the panel still and six make it scroll.
  scroll->scrolls = std::count_if(rows.begin(), rows.end(),
                                  [](Object row) { return row.GetActive(); }) > rowsThatFit;
}

}  // namespace drossmere
