#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "headless/Areas.h"
#include "headless/Client.h"
#include "headless/state/Read.h"
#include "host/tables/ConfigTable.h"

namespace drossmere::headless {

/// Fills the current client's tables and stores. Throws `DataError`.
void LoadState(const Assets& assets, std::string_view player);

/// Reads data files into `Store<T>()`, and notices those that nothing reads.
class Loader {
 public:
  Loader(const Assets& assets, std::string_view player) : m_Assets(assets), m_Player(player) {}

  /// tables/NAME.json, a list of rows.
  template <class Row>
  void Table(std::string_view name) {
    const Place file = Require(Join("tables/", name, ".json"));
    auto& table = Store<ConfigTable<Row>>();
    for (const Document& member : file.Members(Document::Kind::List)) {
      const Place place = file.Member(member);
      Row row;
      row.index = kInvalidInt32;
      Read(place, row);
      if (row.index == kInvalidInt32) place.Fail("expected an index");
      if (table.GetElement(row.index)) place.Fail(Join("id ", row.index, " is repeated"));
      table.Put(std::move(row));
    }
  }

  /// players/PLAYER/NAME.json. A player without that file has the store's defaults.
  template <class T>
  void Player(std::string_view name) {
    if (const auto file = Find(Join("players/", m_Player, "/", name, ".json"))) {
      Read(*file, Store<T>());
    }
  }

  /// A file that is the same for every player, such as samples/Visit.json.
  template <class T>
  void File(std::string_view path) {
    File(path, Store<T>());
  }
  /// The same into an object of the host's own, which the file sets anew.
  template <class T>
  void File(std::string_view path, T& out) {
    out = T{};
    Read(Require(path), out);
  }

  void RejectUnread() const;

 private:
  std::optional<Place> Find(std::string_view path);
  Place Require(std::string_view path);

  const Assets& m_Assets;
  std::string_view m_Player;
  std::set<std::string_view> m_Read;
};

}  // namespace drossmere::headless
