#include "headless/services/RowFills.h"

#include <algorithm>
#include <utility>

#include "Config/Rows.h"
#include "headless/Client.h"
#include "host/Util.h"

namespace drossmere {

namespace headless {
namespace {

void Advance(RowFills::Batch& batch) {
  for (int left = batch.rowsPerFrame; left > 0 && batch.rows.size() < batch.count; --left) {
    batch.rows.push_back(AddRow(batch.grid, batch.rowTemplate));
    batch.fillRow(batch.rows.back(), batch.rows.size() - 1);
    if (!batch.grid) return;
  }
  batch.grid.Reposition();
  batch.done = batch.rows.size() == batch.count;
  if (batch.done && batch.onEnd) batch.onEnd();
}

}  // namespace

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
