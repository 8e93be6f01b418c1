#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/Text.h"

namespace drossmere::headless {

/// All that leaves the layer, in order, until a test or the console takes it.
class Journal {
 public:
  enum class Kind {
    Request,
    Prompt,
    Scene,
    Sound,
    Platform,
    Remark,  ///< Stands in for what a real host would draw, such as the city.
    Info,
    Warning,
    Error,
    Fault,
  };

  struct Entry {
    Kind kind;
    std::string text;
    std::string shown;  ///< Of a prompt: what the player reads.
  };

  void Add(Kind kind, std::string text, std::string shown = {});
  /// A layout, a text or a screen does not fit the rest. The game goes on; tests and scripts fail.
  void Fault(std::string text) { Add(Kind::Fault, std::move(text)); }

  /// Removes the entries of one kind and gives their texts.
  std::vector<std::string> Take(Kind kind);
  std::vector<Entry> TakeAll();

 private:
  std::vector<Entry> m_Entries;
};

template <class Value>
std::string ArgumentText(const Value& value) {
  if constexpr (std::is_same_v<Value, bool>) {
    return value ? "true" : "false";
  } else if constexpr (std::is_enum_v<Value>) {
    return Join(static_cast<int>(value));
  } else if constexpr (Number<Value>) {
    return Join(value);
  } else {
    return Join("\"", value, "\"");
  }
}

/// A call as the journal writes it: `CreatePlayer("Ada", 2)`.
template <class... Values>
std::string Call(std::string_view name, const Values&... values) {
  std::string arguments;
  ((arguments += (arguments.empty() ? "" : ", ") + ArgumentText(values)), ...);
  return Join(name, "(", arguments, ")");
}

}  // namespace drossmere::headless
