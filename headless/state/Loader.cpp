/*
 * Loads one sample player's state by running each area's loader over the same Loader, which notes
 * the files it finds. The check for unread files must come last, when all areas have had their
 * turn.
 */
#include "headless/state/Loader.h"

#include "headless/state/Assets.h"

namespace drossmere::headless {

void LoadState(const Assets& assets, std::string_view player) {
  if (!assets.Players().contains(std::string(player))) {
    throw DataError(Join("players/", player, ": there is no such sample player"));
  }
  Loader loader(assets, player);
  for (const Area& area : Areas()) area.load(loader);
  loader.RejectUnread();
}

std::optional<Place> Loader::Find(std::string_view path) {
  const auto found = m_Assets.documents.find(path);
  if (found == m_Assets.documents.end()) return std::nullopt;
  // Stores a view of the map's own key, because the path passed in may be a temporary string.
  m_Read.insert(found->first);
  return Place{found->second, nullptr, found->first};
}

Place Loader::Require(std::string_view path) {
  const std::optional<Place> file = Find(path);
  if (!file) throw DataError(Join(path, ": this file is missing"));
  return *file;
}

void Loader::RejectUnread() const {
  // The closing slash keeps player "ann" from claiming the files of "anna".
  const std::string own = Join("players/", m_Player, "/");
  for (const auto& [path, document] : m_Assets.documents) {
    const bool isOtherPlayers = path.starts_with("players/") && !path.starts_with(own);
    if (!isOtherPlayers && !m_Read.contains(path)) {
      throw DataError(path + ": no table or store has this name");
    }
  }
}

}  // namespace drossmere::headless
