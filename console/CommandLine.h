#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "headless/state/Assets.h"

// What `drossmere` is told on its command line.

namespace drossmere::headless {

/// What is wrong with a command line; the usage follows it.
struct BadUsage {
  std::string what;
};

struct Options {
  std::filesystem::path data = Assets::SampleFolder();
  std::string player = "new";
  std::optional<std::string> script;
  std::optional<std::uint64_t> seed;
  std::int64_t steps = 10000;
  int lateGames = 0;
  bool trace = false;
  bool help = false;
};

/// Throws `BadUsage`.
Options ParseCommandLine(std::span<char* const> words);

/// Loads the data, which must hold a sample player, or it names the folder. Throws
/// `std::runtime_error`.
std::shared_ptr<const Assets> LoadData(const std::filesystem::path& folder);

}  // namespace drossmere::headless
