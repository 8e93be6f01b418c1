/*
 * Turns the command line into one of two kinds of run and the outcome into the exit status.
 * Without a seed, a console reads lines from a script file, a pipe or a terminal, and its own
 * result is the status. With a seed, a random game is played; a finding is shrunk to a short
 * script and printed, and the late-answer comparisons run only when there was none. Status 2 means
 * bad usage, and 1 a finding, a difference, an unreadable script or a runtime error.
 */
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <unistd.h>

#include "console/CommandLine.h"
#include "console/Console.h"
#include "console/RandomPlay.h"
#include "headless/state/Assets.h"

namespace {

using drossmere::headless::Assets;
using drossmere::headless::BadUsage;
using drossmere::headless::Console;
using drossmere::headless::LoadData;
using drossmere::headless::Options;

constexpr std::string_view kUsage =
    "usage: ./run [--data DIR] [--player NAME] [SCRIPT]\n"
    "       ./run [--data DIR] [--player NAME] --random SEED [--steps N] [--late GAMES]\n"
    "       [--trace]\n"
    "  --random plays N random steps (10000 unless said), stops at the first thing that goes\n"
    "  wrong and prints a short script that shows it; --late compares as many questions and\n"
    "  answers taken late with the same taken at once; --trace prints each line.\n";

// Counts a megabyte as 2^20 bytes, so 1572864 bytes give 1.5.
double Megabytes(std::int64_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

// Serves both as the progress callback during a random game and for the closing figures. A run of
// zero seconds shows a speed of 0 instead of dividing by zero.
void PrintFigures(const drossmere::headless::RandomRun& run) {
  std::printf(
      "%lld steps (%lld refused) in %.0f s: %.0f steps/s; live heap: peak %.1f MB, "
      "first half %.1f MB, second half %.1f MB\n",
      static_cast<long long>(run.steps), static_cast<long long>(run.refused), run.seconds,
      run.seconds > 0 ? static_cast<double>(run.steps) / run.seconds : 0, Megabytes(run.peakHeap),
      Megabytes(run.firstHalfHeap), Megabytes(run.secondHalfHeap));
  // Standard output is usually buffered in full when it is not a terminal, so without the flush
  // the progress of a long game would show late.
  std::fflush(stdout);
}

// Needs `options.seed` to be set, which `Play` checks. The call below with three arguments does
// not recurse: argument-dependent lookup finds the function of the same name in
// `drossmere::headless`.
int PlayAtRandom(const Options& options) {
  using namespace drossmere::headless;
  const std::shared_ptr<const Assets> assets = LoadData(options.data);
  const std::string& player = options.player;
  // The trace goes through `std::cout` and the figures through `printf`. Their lines keep their
  // order as long as the two streams stay synchronised, which is the default.
  RandomRun::Options play{.seed = *options.seed,
                          .steps = options.steps,
                          .player = player,
                          .trace = options.trace ? &std::cout : nullptr};
  std::printf("seed %llu, player %s\n", static_cast<unsigned long long>(play.seed), player.c_str());
  const RandomRun run = PlayAtRandom(assets, play, PrintFigures);
  PrintFigures(run);
  if (run.finding) {
    std::printf("step %lld: %s\n", static_cast<long long>(run.steps) + 1, run.finding->c_str());
    if (!run.script.empty()) {
      std::printf("shrinking the %zu lines since the last start...\n", run.script.size());
      // `Shrink` returns its whole result before the loop prints a line, so the notice has to be
      // out before that wait.
      std::fflush(stdout);
      for (const std::string& line : RandomPlay::Shrink(assets, player, run.script, *run.finding))
        std::printf("%s\n", line.c_str());
    }
    return 1;
  }
  if (options.lateGames > 0) {
    const RandomPlay::Comparison late =
        RandomPlay::CompareLateAnswers(assets, play.seed, player, options.lateGames);
    std::printf("compared %d questions answered late and %d answers held back\n", late.questions,
                late.answers);
    // Two zero counts would look like a pass although nothing was compared, so the reasons are
    // printed. This alone does not fail the run.
    if (late.questions + late.answers == 0) {
      std::printf(
          "of the %d games, %d sent no request within %d lines and %d were refused a line when "
          "played late\n",
          options.lateGames, late.unended, RandomPlay::kLongestGame, late.refused);
    }
    if (late.difference) {
      std::printf("%s", late.difference->c_str());
      return 1;
    }
    const RandomPlay::Reordering reordered =
        RandomPlay::CompareReorderedAnswers(assets, play.seed, player, options.lateGames);
    std::printf("compared %d games with two answers let through in either order\n",
                reordered.compared);
    if (reordered.difference) {
      std::printf("%s", reordered.difference->c_str());
      return 1;
    }
  }
  return 0;
}

int Play(const Options& options) {
  if (options.seed) return PlayAtRandom(options);
  std::ifstream script;
  if (options.script) {
    // On POSIX systems, opening a directory for reading can succeed and only the reads fail.
    // Leaving the stream closed sends a directory to the same message as a missing file.
    if (!std::filesystem::is_directory(*options.script)) script.open(*options.script);
    if (!script.is_open()) {
      std::cerr << *options.script << ": cannot be read\n";
      return 1;
    }
  }
  // `NO_COLOR` counts as soon as it exists, even with an empty value, as only the pointer is
  // tested.
  const bool colors = isatty(STDOUT_FILENO) && !std::getenv("NO_COLOR");
  Console console(LoadData(options.data), options.player, std::cout, colors);
  if (options.script) return console.Run(script, Console::Source::Script);
  return console.Run(std::cin,
                     isatty(STDIN_FILENO) ? Console::Source::Keyboard : Console::Source::Pipe);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  try {
    options = drossmere::headless::ParseCommandLine({argv + 1, argv + argc});
  } catch (const BadUsage& bad) {
    std::cerr << bad.what << '\n' << kUsage;
    return 2;
  }
  if (options.help) {
    std::cout << kUsage;
    return 0;
  }
  // Only `std::runtime_error` and what derives from it become a message and status 1. Another
  // exception type would leave `main` and terminate the program.
  try {
    return Play(options);
  } catch (const std::runtime_error& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
