#include <set>
#include <sstream>

#include "Config/Globals.h"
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

Played Play(const std::string& lines, Console::Source source = Console::Source::Script,
            bool colors = false, std::shared_ptr<const Assets> assets = SampleAssets()) {
  std::istringstream in(lines);
  std::ostringstream out;
  const int status = Console(std::move(assets), "new", out, colors).Run(in, source);
  return {out.str(), status};
}

TEST(ConsoleTest, ABadCommandGetsOneLineAndChangesNothing) {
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
      {"host select 1", "buildings can be selected only in the city"},
      {"host visit", "a visit can start only from the city"},
      {"host visit now", "usage: visit"},
      {"player nobody", "there is no sample player \"nobody\"; there are: new veteran"},
  };
  const std::string screen = Play("").output;
  for (const auto& [line, answer] : cases) {
    EXPECT_EQ(Play(line + "\nlook\n", Console::Source::Pipe).output,
              Join(screen, "> ", line, "\n", answer, "\n> look\n", screen));
  }
}

TEST(ConsoleTest, AScriptStopsAtItsFirstFailureWithTheLine) {
  EXPECT_EQ(Play("# fine\n\ntap 2\nexpect Password\nexpect Account\nquit\ndance\n").status, 0);

  const auto [output, status] = Play("tap 2\nback\nexpect Password\nhelp\n");
  EXPECT_EQ(status, 1);
  EXPECT_THAT(output, testing::EndsWith("line 3: the last command did not print \"Password\"\n"));
}

TEST(ConsoleTest, AScriptIsCheckedToItsEndThoughTheGameQuits) {
  const std::string quitting = "show UI_EXIT\ntap Panel/ExitBody/exitbottom\n";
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
  Console console(SampleAssets(), "new", out, false);
  for (const char* price : {"the first", "the second"}) {
    const auto answer = [](PromptButton) { GGameClientMessages::LegionPeoples(); };
    ShowPrompt(kConfirmFinishNow, answer, price);
  }
  EXPECT_EQ(console.Run(in, Console::Source::Script), 0) << out.str();
}

TEST(ConsoleTest, APasswordIsNeverPrinted) {
  const std::string output = Play(
                                 "tap 2\ntype 1 ada king\ntype 2 hunter2\ntyp 2 hunter2\ntype "
                                 "Login/Inptu2 hunter2\ntap 3\n",
                                 Console::Source::Pipe)
                                 .output;
  EXPECT_THAT(output, HasSubstr("-> Login(\"ada king\")"));
  EXPECT_THAT(output, Not(HasSubstr("hunter2")));
}

TEST(ConsoleTest, TagsBecomeColoursOnATerminalAndVanishElsewhere) {
  const std::string script = "show UI_UPGRADE\nexpect Hit points  900 + 300\n";
  EXPECT_EQ(Play(script).status, 0);
  const auto [output, status] = Play(script, Console::Source::Script, true);
  EXPECT_EQ(status, 0);
  EXPECT_THAT(output, HasSubstr("900 + \x1b[38;2;0;0;255m300\x1b[0m"));
}

}  // namespace

}  // namespace drossmere::headless
