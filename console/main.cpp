#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <unistd.h>

#include "console/Console.h"
#include "headless/state/Assets.h"

namespace {

using drossmere::headless::Assets;
using drossmere::headless::Console;

constexpr std::string_view kUsage = "usage: ./run [--data DIR] [--player NAME] [SCRIPT]\n";

struct Options {
  std::filesystem::path data = Assets::SampleFolder();
  std::string player = "new";
  std::optional<std::string> script;
  bool help = false;
};

std::optional<Options> Parse(std::span<char*> words) {
  Options options;
  for (auto word = words.begin(); word != words.end(); ++word) {
    const std::string_view name = *word;
    const bool hasValue = word + 1 != words.end();
    if (name == "--data" && hasValue) {
      options.data = *++word;
    } else if (name == "--player" && hasValue) {
      options.player = *++word;
    } else if (name == "--help") {
      options.help = true;
    } else if (!name.starts_with('-') && !options.script) {
      options.script = name;
    } else {
      return std::nullopt;
    }
  }
  return options;
}

int Play(const Options& options) {
  std::ifstream script;
  if (options.script) {
    if (!std::filesystem::is_directory(*options.script)) script.open(*options.script);
    if (!script.is_open()) {
      std::cerr << *options.script << ": cannot be read\n";
      return 1;
    }
  }
  const bool colors = isatty(STDOUT_FILENO) && !std::getenv("NO_COLOR");
  Console console(Assets::Load(options.data), options.player, std::cout, colors);
  if (options.script) return console.Run(script, Console::Source::Script);
  return console.Run(std::cin,
                     isatty(STDIN_FILENO) ? Console::Source::Keyboard : Console::Source::Pipe);
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> options = Parse({argv + 1, argv + argc});
  if (!options || options->help) {
    (options ? std::cout : std::cerr) << kUsage;
    return options ? 0 : 2;
  }
  try {
    return Play(*options);
  } catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
