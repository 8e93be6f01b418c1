#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "headless/state/Read.h"

namespace drossmere::headless {

/// A map that keeps its entries in the order that they came: that of the data file, and a key met
/// later after them.
template <class Key, class T>
class InOrder {
 public:
  using Entry = std::pair<Key, T>;

  InOrder() = default;
  InOrder(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  T& operator[](const Key& key) {
    const auto found = find(key);
    return found != m_Entries.end() ? found->second : m_Entries.emplace_back(key, T{}).second;
  }
  auto find(const Key& key) { return std::ranges::find(m_Entries, key, &Entry::first); }
  auto find(const Key& key) const { return std::ranges::find(m_Entries, key, &Entry::first); }
  auto begin() { return m_Entries.begin(); }
  auto end() { return m_Entries.end(); }
  auto begin() const { return m_Entries.begin(); }
  auto end() const { return m_Entries.end(); }
  void clear() { m_Entries.clear(); }

 private:
  std::vector<Entry> m_Entries;
};

/// A record, by its members' names as keys, which must not repeat.
template <class Key, class T>
void Read(const Place& place, InOrder<Key, T>& out) {
  out.clear();
  for (const Document& member : place.Members(Document::Kind::Record)) {
    Key key{};
    ReadKey(place.Member(member), key);
    if (out.find(key) != out.end()) place.Member(member).Fail("this id is repeated");
    Read(place.Member(member), out[key]);
  }
}

}  // namespace drossmere::headless
