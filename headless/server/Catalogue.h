#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "headless/Areas.h"
#include "host/GameUI.h"

namespace drossmere::headless {

/// A command cannot be carried out. It is thrown before anything has changed.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The words after a command or a host event, counted from 0.
class Arguments {
 public:
  /// Fails unless there is a word for each name in `usage`, as in "hp SIDE [AMOUNT]".
  Arguments(std::string_view usage, std::vector<std::string> words);

  bool Has(std::size_t index) const { return index < m_Words.size(); }
  const std::string& Word(std::size_t index) const { return m_Words.at(index); }
  int Whole(std::size_t index) const;
  double Real(std::size_t index) const;
  /// Which of the choices the word is.
  std::size_t Choice(std::size_t index, std::initializer_list<std::string_view> choices) const;

 private:
  std::vector<std::string> m_Words;
};

/// What the console's `show` and `host` can do.
class Catalogue {
 public:
  struct HostEvent {
    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }

    std::string_view usage;
    std::string_view help;
    std::function<void(const Arguments&)> run;
  };

  /// How a screen's real opener opens it, with sample data. It must work for every sample player.
  /// A screen whose opener only calls `openUI` needs no entry.
  void Sample(ScreenKey key, Action open);
  /// Something that only the host does.
  void Event(std::string_view usage, std::string_view help,
             std::function<void(const Arguments&)> run);

  void OpenSample(ScreenKey key) const;
  const std::vector<HostEvent>& Events() const { return m_Events; }

 private:
  std::vector<std::pair<ScreenKey, Action>> m_Samples;
  std::vector<HostEvent> m_Events;
};

/// The entries of every area.
Catalogue MakeCatalogue();

}  // namespace drossmere::headless
