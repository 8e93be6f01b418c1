#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "headless/state/Document.h"
#include "host/BoundValue.h"
#include "host/Fields.h"
#include "host/TimeCallBack.h"
#include "host/Values.h"

// Turns parsed data into typed values, strictly. A struct becomes readable through its field list
// (`FIELDS(HeadRow, index, Head)` beside it, host/Fields.h), or, where reading it checks more,
// through a function in this namespace that names the fields and checks them:
//
//   static void Describe(Fields& in, Shop& shop) {
//     in.Listed(shop);
//     in.RequireUnique(shop.list, &ShopGoodsInfo::ItemId);
//   }
//
// A field that the file leaves out keeps its default.

namespace drossmere::headless {

/// A value and the way to it, for errors.
struct Place {
  [[noreturn]] void Fail(std::string_view problem) const;
  /// The members of a list or a record, which the value must be.
  const std::vector<Document>& Members(Document::Kind kind) const;
  Place Member(const Document& member) const { return {member, this, file}; }

  const Document& value;
  const Place* parent;
  std::string_view file;
};

void Read(const Place& place, bool& out);
/// In a table, null is the unset cell.
void Read(const Place& place, int& out);
void Read(const Place& place, std::int64_t& out);
void Read(const Place& place, double& out);
void Read(const Place& place, std::string& out);
/// A list of two or three numbers, or null.
void Read(const Place& place, Int2& out);
void Read(const Place& place, Int3& out);
/// Six hex digits.
void Read(const Place& place, Color& out);
/// The seconds left.
void Read(const Place& place, TimeCallBack& out);
void Read(const Place& place, BoundValue& out);

/// A record's member name as a map's key.
void ReadKey(const Place& member, int& out);
void ReadKey(const Place& member, std::string& out);

/// The fields of one record.
class Fields {
 public:
  explicit Fields(const Place& place);

  template <class T>
  Fields& operator()(std::string_view name, T& out) {
    if (const Document* member = Take(name)) Read(m_Place.Member(*member), out);
    return *this;
  }

  /// Every field of the list beside the struct.
  template <class T>
  requires HasFields<T> Fields& Listed(T& out) {
    std::apply([&](const auto&... field) { ((*this)(field.name, out.*field.member), ...); },
               FieldsOf(static_cast<const T*>(nullptr)));
    return *this;
  }

  /// Fails if two of the records, or of what they point to, have the same id.
  template <class Records, class Id>
  void RequireUnique(const Records& records, Id id) const {
    std::set<std::int64_t> seen;
    for (const auto& record : records) {
      const std::int64_t value = std::invoke(id, record);
      if (!seen.insert(value).second) m_Place.Fail("id " + std::to_string(value) + " is repeated");
    }
  }

  /// Fails at the field, or at the first of its entries, that is a number below `least`.
  void RequireAtLeast(std::string_view name, double least) const;
  /// Fails at the field, or at the first of its entries, that is a number outside least..most.
  void RequireWithin(std::string_view name, double least, double most) const;

  void RejectUnknown() const;

 private:
  const Document* Take(std::string_view name);
  void Require(std::string_view name, const std::function<bool(double)>& fits,
               std::string_view expected) const;

  const Place& m_Place;
  std::vector<bool> m_Taken;
};

template <class T>
concept Described = requires(Fields& in, T& out) {
  Describe(in, out);
};

template <class T>
requires Described<T> || HasFields<T>
void Read(const Place& place, T& out) {
  Fields fields(place);
  if constexpr (Described<T>) {
    Describe(fields, out);
  } else {
    fields.Listed(out);
  }
  fields.RejectUnknown();
}

/// An enumerator is given by its number.
template <class Enum>
requires std::is_enum_v<Enum>
void Read(const Place& place, Enum& out) {
  int number = 0;
  Read(place, number);
  out = static_cast<Enum>(number);
}

template <class T>
void Read(const Place& place, std::vector<T>& out) {
  out.clear();
  for (const Document& member : place.Members(Document::Kind::List)) {
    Read(place.Member(member), out.emplace_back());
  }
}

template <class T, std::size_t Size>
void Read(const Place& place, std::array<T, Size>& out) {
  const std::vector<Document>& members = place.Members(Document::Kind::List);
  if (members.size() != Size) place.Fail("expected a list of " + std::to_string(Size));
  for (std::size_t i = 0; i < Size; ++i) Read(place.Member(members[i]), out[i]);
}

/// Adds to what the map holds, which must not have any of the keys yet.
template <class Key, class T, class Less>
void Read(const Place& place, std::map<Key, T, Less>& out) {
  for (const Document& member : place.Members(Document::Kind::Record)) {
    std::conditional_t<std::is_enum_v<Key>, int, Key> key{};
    ReadKey(place.Member(member), key);
    const auto [entry, isNew] = out.try_emplace(static_cast<Key>(key));
    if (!isNew) place.Member(member).Fail("this id is repeated");
    Read(place.Member(member), entry->second);
  }
}

template <class T>
void Read(const Place& place, std::optional<T>& out) {
  if (place.value.kind != Document::Kind::Null) Read(place, out.emplace());
}

template <class T>
void Read(const Place& place, std::shared_ptr<T>& out) {
  out = std::make_shared<T>();
  Read(place, *out);
}

}  // namespace drossmere::headless
