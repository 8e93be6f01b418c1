/*
 * Turns the words of the command line into `Options` and loads the data folder. Words are read
 * once from left to right; a repeated option overwrites its earlier value, while a second script
 * is refused. `BadUsage` does not derive from `std::exception`, so it needs a handler of its own,
 * apart from the `std::runtime_error` of a folder without players.
 */
#include "console/CommandLine.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace drossmere::headless {

namespace {

template <class N>
N ParseNumber(std::string_view option, std::string_view word) {
  N number{};
  const char* const end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, number);
  // The whole word has to be the number: `12x` stops early, `-1` is refused for signed and
  // unsigned types alike, and a number too large for `N` sets the error.
  if (error != std::errc{} || stop != end || std::cmp_less(number, 0))
    throw BadUsage{std::string(option) + " takes a whole number of 0 or more, not " +
                   std::string(word)};
  return number;
}

}  // namespace

Options ParseCommandLine(std::span<char* const> words) {
  Options options;
  for (auto word = words.begin(); word != words.end(); ++word) {
    const std::string_view name = *word;
    // Moves the loop's own iterator on, so the value is not read again as an option: `--player
    // --trace` names a player `--trace`.
    const auto value = [&] {
      if (word + 1 == words.end()) throw BadUsage{std::string(name) + " needs a value"};
      return std::string_view(*++word);
    };
    if (name == "--data") {
      options.data = value();
    } else if (name == "--player") {
      options.player = value();
    } else if (name == "--random") {
      options.seed = ParseNumber<std::uint64_t>(name, value());
    } else if (name == "--steps") {
      options.steps = ParseNumber<std::int64_t>(name, value());
    } else if (name == "--late") {
      options.lateGames = ParseNumber<int>(name, value());
    } else if (name == "--trace") {
      options.trace = true;
    } else if (name == "--help") {
      options.help = true;
    } else if (name.starts_with('-')) {
      throw BadUsage{"there is no option " + std::string(name)};
    } else if (options.script) {
      throw BadUsage{"one script at a time, not " + *options.script + " and " + std::string(name)};
    } else {
      options.script = name;
    }
  }
  return options;
}

std::shared_ptr<const Assets> LoadData(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  // With an error code, a missing folder yields no entries instead of an exception, and so ends in
  // the message below.
  std::error_code error;
  const bool hasPlayer =
      std::ranges::any_of(fs::directory_iterator(folder / "players", error),
                          [](const fs::directory_entry& entry) { return entry.is_directory(); });
  if (!hasPlayer) {
    throw std::runtime_error(folder.string() +
                             " has no sample players: data for --data holds the tables and a "
                             "folder players/NAME/ for each player, as headless/data does");
  }
  return Assets::Load(folder);
}

}  // namespace drossmere::headless
