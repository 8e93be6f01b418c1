/*
 * Drives the text console with whole scripts held in memory and compares what it prints and the
 * status it returns. Most tests go through Play, which builds a fresh console and game for each
 * call, so no case inherits state from another. The source matters: a script stops at its first
 * failure, while a pipe echoes each command and carries on after a bad one. The last tests call
 * the command line parser and the data loader directly.
 */
#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Config/Globals.h"
#include "console/CommandLine.h"
#include "console/Console.h"
#include "headless/state/Assets.h"
#include "host/GGameClientMessages.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

struct Played {
  std::string output;
  int status = 0;
};

// Runs the lines in a new console as the sample player "new". The output begins with the opening
// screen, which is printed even when there are no lines.
Played Play(const std::string& lines, Console::Source source = Console::Source::Script,
            bool colors = false, std::shared_ptr<const Assets> assets = SampleAssets()) {
  std::istringstream in(lines);
  std::ostringstream out;
  const int status = Console(std::move(assets), "new", out, colors).Run(in, source);
  return {out.str(), status};
}

TEST(ConsoleTest, ABadCommandGetsOneLineAndChangesNothing) {
  // Several cases sit at the edge of number parsing: 99999999999 does not fit in 32 bits,
  // -2147483648 is the smallest 32-bit index, and "nan" can parse as a floating-point value yet
  // lies in no range.
  const std::pair<std::string, const char*> cases[]{
      {"dance", "there is no command \"dance\"; `help` lists them"},
      {"tap", "usage: tap TARGET"},
      {"tap 0", "there is no control [0]; `look` shows them"},
      {"tap 99999999999", "99999999999 is not a whole number"},
      {"tap Nowhere", "no open screen has \"Nowhere\""},
      {"tap Title[-2147483648]", "no open screen has \"Title[-2147483648]\""},
      {"tap Title", "LOGIN/Title takes no input"},
      {"hold 1 -1", "time cannot run backwards"},
      {"wait nan", "nan is not a number within ±1000000"},
      {"drag 1 5 5", "LOGIN/RightBottom/Panel/Start cannot be dragged"},
      {"yes", "no question is open"},
      {"back", "no open window has a backdrop"},
      {"look UI_EXIT", "UI_EXIT is not open"},
      {"show NOPE", "there is no screen NOPE; `screens` lists them"},
      {"show ui_Exit", "there is no screen ui_Exit; did you mean UI_EXIT?"},
      {"host select 1", "buildings can be selected only in the city"},
      {"host visit", "a visit can start only from the city"},
      {"host visit now", "usage: visit"},
      {"player nobody", "there is no sample player \"nobody\"; there are: new veteran"},
  };
  const std::string screen = Play("").output;
  for (const auto& [line, answer] : cases) {
    // The look after the refused command must print the opening screen again, letter for letter;
    // this is what shows that nothing changed.
    EXPECT_EQ(Play(line + "\nlook\n", Console::Source::Pipe).output,
              Join(screen, "> ", line, "\n", answer, "\n> look\n", screen));
  }
}

TEST(ConsoleTest, AScriptStopsAtItsFirstFailureWithTheLine) {
  // Both expects check the output of "tap 2", since an expect does not replace the output being
  // checked. "dance" would fail the script, so status 0 also shows that quit ends the reading.
  EXPECT_EQ(Play("# fine\n\ntap 2\nexpect Password\nexpect Account\nquit\ndance\n").status, 0);

  const auto [output, status] = Play("tap 2\nback\nexpect Password\nhelp\n");
  EXPECT_EQ(status, 1);
  EXPECT_THAT(output, testing::EndsWith("line 3: the last command did not print \"Password\"\n"));
}

TEST(ConsoleTest, AScriptIsCheckedToItsEndThoughTheGameQuits) {
  const std::string quitting = "show UI_EXIT\ntap Panel/ExitBody/exitbottom\n";
  // The exit() was printed by the tap, so it can still be checked after the game has quit. A
  // command that needs the game, such as look, fails instead.
  EXPECT_EQ(Play(quitting + "expect exit()\n").status, 0);
  EXPECT_EQ(Play(quitting + "expect Farewell\n").status, 1);
  EXPECT_THAT(Play(quitting + "look\n").output, testing::EndsWith("line 3: the game has quit\n"));
}

TEST(ConsoleTest, NoHostEventHidesAnotherOfItsName) {
  const Catalogue catalogue = MakeCatalogue();
  std::set<std::string_view> names;
  for (const Catalogue::HostEvent& event : catalogue.Events()) {
    EXPECT_TRUE(names.insert(event.Name()).second) << event.usage;
  }
}

TEST(ConsoleTest, AFaultStopsAScript) {
  // A copy, because erasing from the shared sample data would break the tests that use it later.
  auto assets = std::make_shared<Assets>(*SampleAssets());
  assets->layouts.erase("Prog/LoginScene/LoginUI");
  const auto [output, status] = Play("tap 2\nhelp\n", Console::Source::Script, false, assets);
  EXPECT_EQ(status, 1);
  EXPECT_THAT(output, HasSubstr("FAULT: LOGINUI needs the unknown layout"));
  EXPECT_THAT(output, testing::EndsWith("line 1: stopped by a fault\n"));
}

TEST(ConsoleTest, AQuestionThatComesToTheTopIsAskedAgain) {
  std::istringstream in("yes\nexpect LegionPeoples\nexpect ? Finish now for the first?\n");
  std::ostringstream out;
  // Built here and not through Play, because the questions have to be opened after the console has
  // made its game and before it reads a line.
  Console console(SampleAssets(), "new", out, false);
  for (const char* price : {"the first", "the second"}) {
    // Both questions are open at once, with "the second" on top. The yes answers that one, which
    // logs LegionPeoples and brings "the first" back up. Both expects therefore look at the output
    // of the same yes.
    const auto answer = [](PromptButton) { GGameClientMessages::LegionPeoples(); };
    ShowPrompt(kConfirmFinishNow, answer, price);
  }
  EXPECT_EQ(console.Run(in, Console::Source::Script), 0) << out.str();
}

TEST(ConsoleTest, APasswordIsNeverPrinted) {
  // Besides the correct entry, the password follows a misspelt command and a misspelt target,
  // since an error message that quotes its input would print it. The pipe goes on after both
  // errors, so "tap 3" still logs in.
  const std::string output = Play(
                                 "tap 2\ntype 1 ada king\ntype 2 hunter2\ntyp 2 hunter2\ntype "
                                 "Login/Inptu2 hunter2\ntap 3\n",
                                 Console::Source::Pipe)
                                 .output;
  // Without a login that really went out, the missing password would prove little.
  EXPECT_THAT(output, HasSubstr("-> Login(\"ada king\")"));
  EXPECT_THAT(output, Not(HasSubstr("hunter2")));
}

TEST(ConsoleTest, TagsBecomeColoursOnATerminalAndVanishElsewhere) {
  const std::string script = "show UI_UPGRADE\nexpect Hit points  900 + 300\n";
  EXPECT_EQ(Play(script).status, 0);
  // The same expect passes with colours on, so it matches the text without the escape codes that
  // split "900 + 300" in the output.
  const auto [output, status] = Play(script, Console::Source::Script, true);
  EXPECT_EQ(status, 0);
  EXPECT_THAT(output, HasSubstr("900 + \x1b[38;2;0;0;255m300\x1b[0m"));
}

TEST(ConsoleTest, ListsTheScreensInOrder) {
  std::vector<std::string> keys;
  std::istringstream listed(Play("screens\n").output);
  for (std::string line; std::getline(listed, line);) {
    if (line.starts_with("UI_") || line.starts_with("CITY_")) keys.push_back(line);
  }
  // Keeps the order check below from passing on an empty or nearly empty list.
  EXPECT_GT(keys.size(), 100);
  EXPECT_TRUE(std::ranges::is_sorted(keys));
}

TEST(ConsoleTest, ACommandLineThatCannotBeFollowedSaysWhy) {
  // Takes the words by value because the parser wants mutable char pointers; these point into the
  // copies, which live until the lambda returns. An empty result means that the line was accepted.
  const auto parse = [](std::vector<std::string> words) {
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    try {
      ParseCommandLine(arguments);
      return std::string();
    } catch (const BadUsage& bad) {
      return bad.what;
    }
  };
  const std::pair<std::vector<std::string>, std::string> cases[]{
      {{"--player", "veteran", "--random", "3", "--late", "2"}, ""},
      {{"--nope"}, "there is no option --nope"},
      {{"--random"}, "--random needs a value"},
      {{"--steps", "-1"}, "--steps takes a whole number of 0 or more, not -1"},
      {{"--late", "x"}, "--late takes a whole number of 0 or more, not x"},
      {{"a.txt", "b.txt"}, "one script at a time, not a.txt and b.txt"},
  };
  for (const auto& [words, why] : cases) EXPECT_EQ(parse(words), why);
}

TEST(ConsoleTest, DataWithoutASamplePlayerNamesItsFolder) {
  const std::filesystem::path folder = testing::TempDir() + "no-players";
  std::filesystem::create_directories(folder / "tables");
  try {
    LoadData(folder);
    // Without this the test would pass if loading threw nothing.
    ADD_FAILURE() << "loaded data without players";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), testing::StartsWith(folder.string() + " has no sample players"));
  }
}

}  // namespace

}  // namespace drossmere::headless
