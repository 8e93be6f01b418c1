#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "headless/driver/Game.h"

namespace drossmere::headless {

/// Plays the game from lines of text.
class Console {
 public:
  enum class Source {
    Keyboard,  ///< Prompted for each line.
    Pipe,      ///< Lines are echoed.
    Script,    ///< Lines are echoed, and the first that fails ends the run.
  };

  /// Throws `DataError`.
  Console(std::shared_ptr<const Assets> assets, std::string_view player, std::ostream& out,
          bool colors);

  /// Runs commands until the input or the game ends, and gives the exit status.
  int Run(std::istream& in, Source source);
  /// Carries out one line, as a script does, and gives its echo and what it printed. Throws
  /// `CommandError`, having changed nothing.
  std::string Play(std::string_view line);
  /// What the last line journalled, as the console read it.
  const std::vector<Journal::Entry>& Journalled() const { return m_Journalled; }
  Game& Current() { return *m_Game; }
  bool HasQuit() const { return m_Quit; }

 private:
  struct Command;
  static std::span<const Command> Commands();
  /// Null when there is none of that name.
  static const Command* FindCommand(std::string_view name);

  void Execute(std::string_view line);
  /// The line as it may be printed: without what is typed into a password field.
  std::string Echo(std::string_view line) const;
  Object Target(const std::string& word) const;
  /// Prints what has gone out, and the screen if it has changed.
  void Report();
  std::string View() const;
  void Print(std::string_view text);

  void Look(const Arguments& arguments);
  void Answers(const Arguments& arguments);
  void Start(std::string_view player);
  void ListScreens();
  void ListEvents();
  void Expect(std::string_view text);
  void Help();

  std::shared_ptr<const Assets> m_Assets;
  std::optional<Game> m_Game;
  std::ostream& m_Out;
  bool m_Colors;
  std::string m_LastView;
  std::string m_Output;      ///< Of the running command, without colours.
  std::string m_LastOutput;  ///< Of the one before.
  bool m_Failed = false;     ///< A fault has been seen, or an expectation missed.
  bool m_Quit = false;
  std::vector<Journal::Entry> m_Journalled;
};

}  // namespace drossmere::headless
