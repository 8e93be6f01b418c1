#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <set>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "console/Console.h"
#include "headless/state/Ledger.h"

namespace drossmere::headless {

/// Plays the game at random, as players, the host and the network may, one console line a step.
/// The same seed plays the same lines. After each line it checks what any line must leave sound.
/// What a long random game found and measured.
struct RandomRun {
  struct Options {
    std::uint64_t seed = 1;
    std::int64_t steps = 10000;
    std::string player = "veteran";
    /// How long one step may take before the game counts as hung.
    std::chrono::seconds hangAfter{60};
    /// Hears each line, and why the game refused it, if it did.
    std::ostream* trace = nullptr;
  };

  /// Whether the live heap at the end of the game stands well above what it was in its first half.
  bool HeapGrew() const;

  std::int64_t steps = 0;
  std::int64_t refused = 0;
  double seconds = 0;
  std::int64_t peakHeap = 0;
  std::int64_t firstHalfHeap = 0;
  std::int64_t secondHalfHeap = 0;
  std::optional<std::string> finding;
  /// The lines since the last start afresh, up to the finding.
  std::vector<std::string> script;
};

class RandomPlay {
 public:
  RandomPlay(std::shared_ptr<const Assets> assets, std::uint64_t seed, std::string_view player);

  /// Plays one line, and says what is wrong after it, if anything.
  std::optional<std::string> Step();
  /// The lines since the last start afresh, which replay the game as it stands.
  const std::vector<std::string>& Script() const { return m_Script; }
  /// How many lines the game refused, as a player's refused tap changes nothing.
  std::int64_t Refused() const { return m_Refused; }

  /// Plays the lines from a fresh start, and gives the first finding, with the line's number.
  static std::optional<std::pair<std::size_t, std::string>> Replay(
      std::shared_ptr<const Assets> assets, std::string_view player,
      const std::vector<std::string>& script);
  /// The shortest script found, by leaving lines out, that still ends in a finding of this kind.
  static std::vector<std::string> Shrink(std::shared_ptr<const Assets> assets,
                                         std::string_view player, std::vector<std::string> script,
                                         std::string_view finding);

  /// Plays short games that end at a question or a request, and plays each again with that
  /// question answered late, or that request's answer held back. The same requests must go out,
  /// and the player must hold the same in the end.
  struct Comparison {
    int questions = 0;  ///< Compared with a question answered late.
    int answers = 0;    ///< Compared with answers held back, by requests and holdings.
    int unended = 0;    ///< Games that sent no request in their longest length.
    int refused = 0;    ///< Games whose late replay had a line refused, and so compare nothing.
    /// How the first that differs differs, and its script.
    std::optional<std::string> difference;
  };
  /// How many lines a game of the comparison plays at most before it gives up.
  static constexpr int kLongestGame = 60;
  static Comparison CompareLateAnswers(std::shared_ptr<const Assets> assets, std::uint64_t seed,
                                       std::string_view player, int games);

  /// Plays short games that open a screen, each in turn, and end at the second input that sends a
  /// request. Each is played again twice with the answers of both inputs held back, and let
  /// through oldest first, then newest first. The same requests must go out, and the player must
  /// hold and see the same in the end: an answer that comes late for what the player has left is
  /// kept and not shown.
  /// How many lines the second input of a reordering comes after the first, at most.
  static constexpr std::size_t kQuickTaps = 3;
  struct Reordering {
    int compared = 0;
    int unended = 0;  ///< Games that sent no second request in their longest length.
    std::optional<std::string> difference;
  };
  static Reordering CompareReorderedAnswers(std::shared_ptr<const Assets> assets,
                                            std::uint64_t seed, std::string_view player, int games);

 private:
  friend RandomRun PlayAtRandom(std::shared_ptr<const Assets>, const RandomRun::Options&,
                                const std::function<void(const RandomRun&)>&);

  /// Takes what the console prints, which `Play` gives line by line.
  struct Discard : std::streambuf {
    int overflow(int c) override { return c; }
  };

  /// Carries out a line and checks what it left.
  std::optional<std::string> Play(const std::string& line);
  /// Whether each change of the holdings since `before` had a cause that the stand-in accepted
  /// once: no repeat that pays again, no reward taken twice, nothing made from nothing.
  std::optional<std::string> CheckLedger(std::string_view command, const Holdings& before,
                                         bool scene);
  std::string NextLine();
  /// What a `type` line would type into, if anything.
  Object FieldOf(const std::vector<std::string>& words) const;
  std::string InputLine();
  std::string AnswersLine();
  std::string HostLine();
  std::string Text(bool password);
  std::size_t Below(std::size_t count) { return static_cast<std::size_t>(m_Random() % count); }
  bool Chance(int percent) { return Below(100) < static_cast<std::size_t>(percent); }
  template <class T>
  const T& Pick(const std::vector<T>& choices) {
    return choices[Below(choices.size())];
  }

  std::shared_ptr<const Assets> m_Assets;
  std::mt19937_64 m_Random;
  std::string m_Player;
  Discard m_Discard;
  std::ostream m_Sink{&m_Discard};
  std::unique_ptr<Console> m_Console;
  std::vector<std::string> m_Script;
  std::vector<std::string> m_Passwords;
  /// What was typed, which the game shows as it stands.
  std::vector<std::string> m_Typed;
  std::int64_t m_Refused = 0;
  /// The answers that only gave, since the last day, scene or start afresh.
  std::set<std::string> m_Taken;
  std::ostream* m_Trace = nullptr;
  /// Of the late-answers comparison: no network lines, and no start afresh.
  bool m_Plain = false;
};

/// Plays a game of so many random steps, and stops at the first finding. A step that hangs stops
/// the program. `progress` hears of every hundred thousand steps.
RandomRun PlayAtRandom(std::shared_ptr<const Assets> assets, const RandomRun::Options& options,
                       const std::function<void(const RandomRun&)>& progress = nullptr);

/// What is wrong after a line, if anything: `printed` is its echo and what the console printed,
/// `journalled` what it sent and logged. `passwords` and `typed` are what the player typed into
/// password fields and into any field. No screen shows a template's unfilled place, whether or not
/// its answer has come.
std::optional<std::string> CheckLine(std::string_view line, std::string_view printed,
                                     const std::vector<Journal::Entry>& journalled,
                                     const std::vector<std::string>& passwords,
                                     const std::vector<std::string>& typed);

/// The bytes that the program holds on the heap now, or 0 where that cannot be told.
std::int64_t LiveHeapBytes();

}  // namespace drossmere::headless
