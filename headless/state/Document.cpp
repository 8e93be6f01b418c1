/*
 * Parses JSON text into a tree of Documents through the event interface of nlohmann::json. The
 * parser calls Builder for each value, and Builder appends it to the innermost open container,
 * tracked as a stack of pointers. Malformed text, repeated keys and too deep nesting are thrown as
 * DataError with the document's name, so ParseJson takes the root only after a complete parse.
 */
#include "headless/state/Document.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace drossmere::headless {

namespace {

using Json = nlohmann::json;
using Kind = Document::Kind;

/// Builds a `Document` as the parser reads, which keeps the order of members and sees repeated
/// ones.
class Builder final : public Json::json_sax_t {
 public:
  explicit Builder(const std::string& name) : m_Name(name) {}

  bool null() override { return Add(Kind::Null); }
  bool boolean(bool flag) override { return Add(Kind::Flag, flag ? 1 : 0); }
  // Numbers are kept as double, so integers beyond 2 to the power of 53 may lose their last
  // digits.
  bool number_integer(number_integer_t number) override {
    return Add(Kind::Number, static_cast<double>(number));
  }
  bool number_unsigned(number_unsigned_t number) override {
    return Add(Kind::Number, static_cast<double>(number));
  }
  bool number_float(number_float_t number, const string_t&) override {
    return Add(Kind::Number, number);
  }
  bool string(string_t& text) override { return Add(Kind::Text, 0, std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(Kind::Record); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Kind::List); }
  bool end_array() override { return Close(); }

  bool key(string_t& key) override {
    // Compares with the members read so far in the same object; the same key in another object is
    // allowed.
    for (const Document& member : m_Open.back()->members) {
      if (member.key == key) throw DataError(m_Name + ": \"" + key + "\" is given twice");
    }
    m_Key = std::move(key);
    return true;
  }

  bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
    const std::string what = error.what();
    // The library's message begins with an identifier in square brackets, which is cut off.
    // Without a bracket, find gives npos, adding 1 wraps to 0 and the whole message stays.
    throw DataError(m_Name + ":" + what.substr(what.find(']') + 1));
  }

  // Moves the root out, so it can be called once, after a successful parse.
  Document TakeRoot() { return std::move(m_Holder.members.front()); }

 private:
  bool Add(Kind kind, double number = 0, std::string text = {}) {
    // Taking the key also empties it, so the elements of a list that follows do not inherit it.
    m_Open.back()->members.push_back({kind, std::exchange(m_Key, {}), number, std::move(text), {}});
    return true;
  }

  bool Open(Kind kind) {
    // The holder is on the stack from the start, so exactly kDeepestNesting containers can be open
    // inside one another.
    if (std::ssize(m_Open) > kDeepestNesting) throw DataError(m_Name + ": nested too deeply");
    Add(kind);
    // The pointer stays valid while the container is open, because its parent gains no further
    // member until Close.
    m_Open.push_back(&m_Open.back()->members.back());
    return true;
  }

  bool Close() {
    // Everything inside is closed by now, so no pointer on the stack refers to the members that
    // this may move.
    m_Open.back()->members.shrink_to_fit();
    m_Open.pop_back();
    return true;
  }

  // Only a reference, so the name must outlive the builder, as it does in ParseJson.
  const std::string& m_Name;
  Document m_Holder;
  // Starting with the holder lets the root value be added like any other member.
  std::vector<Document*> m_Open{&m_Holder};
  std::string m_Key;
};

}  // namespace

Document ParseJson(const std::string& json, const std::string& name) {
  Builder builder(name);
  Json::sax_parse(json, &builder);
  return builder.TakeRoot();
}

}  // namespace drossmere::headless
