/*
 * Converts one parsed value into the C++ type that is to receive it, or throws a DataError that
 * names the file and the path to the value. Places are linked through parent pointers, and the
 * path is put together from them when something fails. For a record, Fields keeps a mark per
 * member: a lookup by name sets the mark, and RejectUnknown, which has to run after the lookups,
 * fails at the first member left unmarked.
 */
#include "headless/state/Read.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "headless/engine/Markup.h"
#include "host/Text.h"

namespace drossmere::headless {

namespace {

using Kind = Document::Kind;

/// As in "[3].NeedResource[0]".
std::string PathOf(const Place& place) {
  // The root has no name of its own, so the recursion ends here with an empty path.
  if (!place.parent) return "";
  const Document& holder = place.parent->value;
  const std::string above = PathOf(*place.parent);
  // An entry's index is its distance from the start of the holder's array, so `place.value` must
  // refer to the element inside that vector and not to a copy of it.
  if (holder.kind == Kind::List) return Join(above, "[", &place.value - holder.members.data(), "]");
  return Join(above, above.empty() ? "" : ".", place.value.key);
}

// The limit keeps the callers' casts in range. NaN differs from its own floor and fails the first
// test; an infinity passes that one and is caught by the limit. With the limit at 2147483647, the
// lowest int, -2147483648, is refused as well.
double WholeNumber(const Place& place, double limit) {
  const double number = place.value.number;
  if (place.value.kind != Kind::Number || number != std::floor(number)) {
    place.Fail("expected a whole number");
  }
  if (std::abs(number) > limit) place.Fail(Join("expected a number within ±", limit));
  return number;
}

}  // namespace

// At the root the path is empty, so its separator is dropped too and the problem follows the file
// name directly.
void Place::Fail(std::string_view problem) const {
  throw DataError(Join(file, ": ", PathOf(*this), parent ? ": " : "", problem));
}

const std::vector<Document>& Place::Members(Kind kind) const {
  if (value.kind != kind) Fail(kind == Kind::List ? "expected a list" : "expected a record");
  return value.members;
}

void Read(const Place& place, bool& out) {
  if (place.value.kind != Kind::Flag) place.Fail("expected true or false");
  out = place.value.number != 0;
}

// Null becomes kInvalidInt32 where the file's name begins with "tables/"; in other files it goes
// on to WholeNumber and fails. Enumerators and the int entries of lists come through here too.
void Read(const Place& place, int& out) {
  // Screens test a table's cells for being unset, but reckon with a player's figures as they are.
  out = place.value.kind == Kind::Null && place.file.starts_with("tables/")
            ? kInvalidInt32
            : static_cast<int>(WholeNumber(place, std::numeric_limits<int>::max()));
}

// 1e15 lies below 2^53, about 9e15, so whole numbers up to this limit are exact in a double.
void Read(const Place& place, std::int64_t& out) {
  out = static_cast<std::int64_t>(WholeNumber(place, 1e15));
}

void Read(const Place& place, double& out) {
  if (place.value.kind != Kind::Number) place.Fail("expected a number");
  out = place.value.number;
}

void Read(const Place& place, std::string& out) {
  if (place.value.kind != Kind::Text) place.Fail("expected a text");
  out = place.value.text;
}

// Null leaves `cell` empty and gives a default Int2; anything else must be a list of exactly two.
void Read(const Place& place, Int2& out) {
  std::optional<std::array<int, 2>> cell;
  Read(place, cell);
  out = cell ? Int2{(*cell)[0], (*cell)[1]} : Int2{};
}

void Read(const Place& place, Int3& out) {
  std::optional<std::array<int, 3>> cell;
  Read(place, cell);
  out = cell ? Int3{(*cell)[0], (*cell)[1], (*cell)[2]} : Int3{};
}

void Read(const Place& place, Color& out) {
  const std::optional<Color> color = ParseHexColor(place.value.text);
  if (!color) place.Fail("expected six hex digits");
  out = *color;
}

void Read(const Place& place, TimeCallBack& out) {
  out.Start(WholeNumber(place, std::numeric_limits<int>::max()));
}

void Read(const Place& place, BoundValue& out) {
  out.Set(static_cast<int>(WholeNumber(place, std::numeric_limits<int>::max())));
}

void ReadKey(const Place& member, int& out) {
  const std::string& key = member.value.key;
  const char* const end = key.data() + key.size();
  const auto [stop, error] = std::from_chars(key.data(), end, out);
  // from_chars stops at the first character that is no digit, so "12a" would pass as 12 without
  // the test of `stop`. An empty name, or a number too large for an int, sets `error`.
  if (error != std::errc{} || stop != end) member.Fail("expected a whole number as the name");
}

void ReadKey(const Place& member, std::string& out) { out = member.value.key; }

// Members fails unless the value is a record. The place is held by reference and must outlive this
// object.
Fields::Fields(const Place& place) : m_Place(place), m_Taken(place.Members(Kind::Record).size()) {}

// Returns null for a name that the record lacks, and the caller then leaves the default alone. If
// a name occurs twice, the first is taken and the second stays unmarked, so RejectUnknown refuses
// it.
const Document* Fields::Take(std::string_view name) {
  const std::vector<Document>& members = m_Place.value.members;
  for (std::size_t i = 0; i < members.size(); ++i) {
    if (members[i].key != name) continue;
    m_Taken[i] = true;
    return &members[i];
  }
  return nullptr;
}

void Fields::RequireAtLeast(std::string_view name, double least) const {
  Require(
      name, [least](double number) { return number >= least; },
      Join("expected a number of at least ", least));
}

void Fields::RequireWithin(std::string_view name, double least, double most) const {
  Require(
      name, [least, most](double number) { return number >= least && number <= most; },
      Join("expected a number from ", least, " to ", most));
}

// Looks at the parsed record, not at the filled struct, and marks nothing as taken. A missing
// field or a value that is no number passes. Entries are tested one level deep: with limits 0 to
// 100, a list of 5 and 120 fails at its entry [1].
void Fields::Require(std::string_view name, const std::function<bool(double)>& fits,
                     std::string_view expected) const {
  const auto wrong = [&fits](const Document& value) {
    return value.kind == Kind::Number && !fits(value.number);
  };
  for (const Document& member : m_Place.value.members) {
    if (member.key != name) continue;
    // The entry's Place below points back to this one, so it needs a name and must live as long as
    // the check.
    const Place field = m_Place.Member(member);
    if (wrong(member)) field.Fail(expected);
    for (const Document& entry : member.members) {
      if (wrong(entry)) field.Member(entry).Fail(expected);
    }
  }
}

void Fields::RejectUnknown() const {
  for (std::size_t i = 0; i < m_Taken.size(); ++i) {
    if (!m_Taken[i]) m_Place.Member(m_Place.value.members[i]).Fail("there is no such field");
  }
}

}  // namespace drossmere::headless
