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
  for (const Grid grid : std::exchange(m_Owed, {})) grid.Reposition();
}

void RowFills::BeforeCopy(Object original) {
  if (m_Owed.empty()) return;
  bool holdsOwed = Owes(ParentOf(original));
  for (const Grid grid : m_Owed) {
    for (Object above = grid; !holdsOwed && above; above = ParentOf(above)) {
      holdsOwed = above == original;
    }
  }
  LayOutIf(holdsOwed);
}

void RowFills::Advance(Batch& batch) {
  Tree& tree = Host().tree;
  const Grid grid = batch.grid;
  // The rows already there are in order, since the first frame sorted them, as a layout would.
  if (batch.rows.empty() && Sorted(grid)) tree.SortChildrenByName(grid);
  m_Filling = grid;
  for (int left = batch.rowsPerFrame; left > 0 && batch.rows.size() < batch.count; --left) {
    batch.rows.push_back(AddRow(grid, batch.rowTemplate));
    batch.fillRow(batch.rows.back(), batch.rows.size() - 1);
    if (!batch.grid) break;
    if (Sorted(grid)) tree.PlaceByName(batch.rows.back());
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
    earlier->grid = {};
  }
  m_Batches.push_back(std::make_shared<Batch>(std::move(batch)));
}

void RowFills::Step() {
  // By index, because filling a row may queue further batches.
  for (std::size_t i = 0, count = m_Batches.size(); i < count; ++i) {
    Batch& batch = *m_Batches[i];
    if (batch.grid && !batch.done) Advance(batch);
  }
  std::erase_if(m_Batches, [](const auto& batch) { return !batch->grid; });
  std::erase_if(m_Owed, [](Grid grid) { return !grid; });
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
  Host().rowFills.Add({std::string(batch), grid, rowTemplate, count, std::max(rowsPerFrame, 1),
                       std::move(fillRow), std::move(onEnd)});
}

void Util::ClosePanelSlide(int rowsThatFit, Grid grid, ScrollPanel panel) {
  const Tree::ChildList rows = Host().tree.Children(grid);
  auto* const scroll = Host().tree.Widget<ScrollState>(panel);
  if (!grid || !scroll) return;
  scroll->scrolls = std::count_if(rows.begin(), rows.end(),
                                  [](Object row) { return row.GetActive(); }) > rowsThatFit;
}

}  // namespace drossmere
