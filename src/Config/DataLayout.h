#pragma once

#include <string_view>
#include <vector>

#include "Config/Rows.h"
#include "Enum/ITEMTYPE.h"
#include "host/tables/ConfigTable.h"

/// Icon cells for records that name a row of any table with an `Image`, a `Quality` and a `Type`.
namespace drossmere::DataLayout {

void Set(Object cell, std::string_view icon, int amount, int quality, ITEMTYPE type);

/// An id without a row leaves the cell as it is.
template <class Row>
void SetByID(Object cell, const ConfigTable<Row>& table, int id, int amount) {
  if (const Row* row = table.GetElement(id)) Set(cell, row->Image, amount, row->Quality, row->Type);
}

template <class Record, class Row>
void SetByData(Object cell, const Record& record, const ConfigTable<Row>& table, int Record::*id,
               int Record::*amount) {
  SetByID(cell, table, record.*id, record.*amount);
}

/// Refills a grid with one cell for each record.
template <class Record, class Row>
void SetByArrayData(Grid grid, Object cellTemplate, const std::vector<Record>& records,
                    const ConfigTable<Row>& table, int Record::*id, int Record::*amount) {
  FillGrid(grid, cellTemplate, records,
           [&](Object cell, const Record& record) { SetByData(cell, record, table, id, amount); });
}

}  // namespace drossmere::DataLayout
