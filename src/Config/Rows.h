#pragma once

#include <concepts>
#include <memory>
#include <ranges>
#include <string_view>

#include "host/LuaManager.h"
#include "host/Widgets.h"

namespace drossmere {

/// Adds a shown copy of a hidden template. Without a name it keeps the template's.
inline Object AddRow(Object parent, Object rowTemplate, std::string_view name = {}) {
  const Object row = rowTemplate.Instantiate(parent);
  if (!name.empty()) row.SetName(name);
  row.SetActive(true);
  return row;
}

/// The same, with a new row component bound to the copy.
template <class Row>
std::shared_ptr<Row> AddRow(Object parent, Object rowTemplate, std::string_view name = {}) {
  return LuaManager::AddComponent<Row>(AddRow(parent, rowTemplate, name));
}

/// Empties a grid, adds a row for each record, has `fill(row, record)` fill it and lays the grid
/// out.
template <class Records, class Fill>
void FillGrid(Grid grid, Object rowTemplate, const Records& records, Fill fill) {
  grid.ClearChildren();
  for (const auto& record : records) fill(AddRow(grid, rowTemplate), record);
  grid.Reposition();
}

/// The same, with each row named `name(record)`, which is what a sorted grid orders by.
template <class Records, class Name, class Fill>
void FillGrid(Grid grid, Object rowTemplate, const Records& records, Name name, Fill fill) {
  grid.ClearChildren();
  for (const auto& record : records) fill(AddRow(grid, rowTemplate, name(record)), record);
  grid.Reposition();
}

/// The first form, with each row copied from `templateFor(record)`, for a grid of mixed rows.
template <class TemplateFor, class Records, class Fill>
requires std::invocable<TemplateFor&, std::ranges::range_reference_t<const Records>>
void FillGrid(Grid grid, TemplateFor templateFor, const Records& records, Fill fill) {
  grid.ClearChildren();
  for (const auto& record : records) fill(AddRow(grid, templateFor(record)), record);
  grid.Reposition();
}

}  // namespace drossmere
