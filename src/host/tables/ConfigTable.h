#pragma once

#include <cstddef>
#include <deque>
#include <unordered_map>
#include <utility>

#include "host/HostStore.h"

namespace drossmere {

/// A configuration table. Every row has its key in `index` and stays where it is for the whole run.
template <class Row>
class ConfigTable {
 public:
  ConfigTable() = default;
  ConfigTable(const ConfigTable&) = delete;
  ConfigTable& operator=(const ConfigTable&) = delete;

  /// Null when there is no such row.
  const Row* GetElement(int id) const {
    const auto found = m_ById.find(id);
    return found == m_ById.end() ? nullptr : found->second;
  }
  /// All rows, in the order of the data.
  const std::deque<Row>& Datas() const { return m_Rows; }
  std::size_t Count() const { return m_Rows.size(); }

  /// For the host: adds a row, or replaces the one with its key.
  Row& Put(Row row) {
    Row*& place = m_ById[row.index];
    if (!place) place = &m_Rows.emplace_back();
    return *place = std::move(row);
  }
  /// For the host, before any screen holds a row.
  void Clear() {
    m_ById.clear();
    m_Rows.clear();
  }

 private:
  std::deque<Row> m_Rows;
  std::unordered_map<int, Row*> m_ById;
};

namespace TableManager {

/// The host's table of `Row`, filled before the first screen opens. A named table is this, as in
/// `inline constexpr auto& TableItem = Table<ItemRow>;`.
template <class Row>
const ConfigTable<Row>& Table() {
  return HostInstances().Get<ConfigTable<Row>>();
}

}  // namespace TableManager

}  // namespace drossmere
