/*
 * Reads commands line by line, runs them on one game and prints what came of them. `Run` and
 * `Play` both hand a line to `Execute`, which looks the command up in a table, runs it and calls
 * `Report` to print the journal and, if it has changed, the screen. Command output goes through
 * `Print`, which also gathers it without markup in `m_Output`; from there it becomes
 * `m_LastOutput`, which `expect` searches. A fault or a failed `expect` sets `m_Failed`, which
 * stops a script and decides the exit code.
 */
#include "console/Console.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <istream>
#include <ostream>
#include <utility>
#include <vector>

#include "headless/driver/Outline.h"
#include "headless/engine/Markup.h"
#include "headless/services/Device.h"
#include "headless/state/Assets.h"

namespace drossmere::headless {

namespace {

constexpr std::size_t kUsageColumn = 26;

/// What follows the first `count` words of a line.
std::string_view After(std::string_view line, int count) {
  // The spacing inside the rest is kept: two words into `type 3 a  b` leaves `a  b`. Each `min`
  // turns `npos` into the length of the line, since `remove_prefix` must not go past the end.
  for (;; --count) {
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    if (count == 0) return line;
    line.remove_prefix(std::min(line.find(' '), line.size()));
  }
}

std::string HelpLine(std::string_view usage, std::string_view help) {
  std::string line = Join("  ", usage, "  ");
  // `yes` makes 7 characters and is padded to 26. A usage of more than 22 characters keeps its two
  // spaces and pushes its help to the right.
  line.resize(std::max(line.size(), kUsageColumn), ' ');
  return Join(line, help, "\n");
}

/// Black and white are left to the terminal, where one of them could not be read.
std::string WithTerminalColors(std::string_view text) {
  std::string colored;
  for (const auto& [run, color] : ParseMarkup(text)) {
    if (!color || color == kWhite || color == kBlack) {
      colored += run;
      continue;
    }
    // Shares from 0 to 1 become the 0 to 255 of a terminal color, so 0.5 gives 128.
    const auto part = [](double share) { return std::lround(share * 255); };
    colored += Join("\x1b[38;2;", part(color->r), ";", part(color->g), ";", part(color->b), "m",
                    run, "\x1b[0m");
  }
  return colored;
}

bool SameLetters(std::string_view a, std::string_view b) {
  const auto lower = [](char c) {
    // `std::tolower` is undefined for a negative `char`, hence the cast to unsigned first.
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  };
  return std::ranges::equal(a, b, {}, lower, lower);
}

// Only the exact name finds a screen. One that differs in case alone is still an error, but the
// message gives the right spelling.
ScreenKey KeyNamed(std::string_view name) {
  if (const WindowConfig* const config = Host().windows.ConfigOf(name)) return config->key;
  for (const WindowConfig& config : Host().windows.Configs()) {
    if (SameLetters(config.key.name, name))
      throw CommandError(
          Join("there is no screen ", name, "; did you mean ", config.key.name, "?"));
  }
  throw CommandError(Join("there is no screen ", name, "; `screens` lists them"));
}

std::string NameOf(Object root) { return Host().tree.PathOf(root); }

}  // namespace

// The first word of `usage` is also the name that `FindCommand` looks for, and the whole of it
// goes to `Arguments` along with the words typed.
struct Console::Command {
  std::string_view usage;
  std::string_view help;
  /// `text` is the rest of the line, for a usage that ends in free text.
  void (*run)(Console& console, const Arguments& arguments, std::string_view text);
  /// How many words stand before the free text, the command's name among them; 0 without any.
  int wordsBeforeText = 0;
};

std::span<const Console::Command> Console::Commands() {
  using Args = const Arguments&;
  using Rest = std::string_view;
  // Static, because the span that is returned must outlive the call.
  static constexpr Command kCommands[]{
      {"look [KEY]", "print the top screen, or another open one",
       [](Console& c, Args args, Rest) { c.Look(args); }},
      {"tap TARGET", "tap a control, given by its [number] or its path",
       [](Console& c, Args args, Rest) { c.m_Game->Tap(c.Target(args.Word(0))); }},
      {"hold TARGET SECONDS", "keep a control pressed",
       [](Console& c, Args args, Rest) { c.m_Game->Hold(c.Target(args.Word(0)), args.Real(1)); }},
      {"drag TARGET X Y", "drag a control by that step",
       [](Console& c, Args args, Rest) {
         c.m_Game->Drag(c.Target(args.Word(0)), args.Real(1), args.Real(2));
       }},
      {"type TARGET [TEXT]", "replace the text of a field",
       [](Console& c, Args args, Rest text) { c.m_Game->Type(c.Target(args.Word(0)), text); }, 2},
      {"yes", "confirm the question, or take the offer",
       [](Console& c, Args, Rest) { c.m_Game->Yes(); }},
      {"no", "decline it", [](Console& c, Args, Rest) { c.m_Game->No(); }},
      {"back", "tap the backdrop, which closes its window",
       [](Console& c, Args, Rest) { c.m_Game->Back(); }},
      {"wait SECONDS", "let time pass",
       [](Console& c, Args args, Rest) { c.m_Game->Wait(args.Real(0)); }},
      {"host [EVENT]", "list, or cause, what only the host does",
       [](Console& c, Args, Rest text) { text.empty() ? c.ListEvents() : c.m_Game->Cause(text); },
       1},
      {"answers [hold|flow|release|lose] [N]",
       "list the answers held back; hold them, let all through, or let one through or lose it",
       [](Console& c, Args args, Rest) { c.Answers(args); }},
      {"player NAME", "start afresh as a sample player: new or veteran",
       [](Console& c, Args args, Rest) { c.Start(args.Word(0)); }},
      {"screens", "list the keys of all screens", [](Console& c, Args, Rest) { c.ListScreens(); }},
      {"show KEY", "open a screen with sample data",
       [](Console& c, Args args, Rest) {
         c.m_Game->Show(KeyNamed(args.Word(0)));
         // Forgets the last view, so that `Report` prints the screen even if it looks the same as
         // before.
         c.m_LastView.clear();
       }},
      {"expect TEXT", "fail unless the last command printed this",
       [](Console& c, Args, Rest text) { c.Expect(text); }, 1},
      {"help", "print this", [](Console& c, Args, Rest) { c.Help(); }},
      {"quit", "leave", [](Console& c, Args, Rest) { c.m_Quit = true; }},
  };
  return kCommands;
}

// Gives null for an unknown name, which `Execute` reports and `Echo` uses to hide the rest of the
// line.
const Console::Command* Console::FindCommand(std::string_view name) {
  for (const Command& command : Commands()) {
    if (Words(command.usage).front() == name) return &command;
  }
  return nullptr;
}

Console::Console(std::shared_ptr<const Assets> assets, std::string_view player, std::ostream& out,
                 bool colors)
    : m_Assets(std::move(assets)), m_Out(out), m_Colors(colors) {
  m_Game.emplace(m_Assets, player);
}

int Console::Run(std::istream& in, Source source) {
  if (source == Source::Keyboard) Print("Drossmere. `help` lists the commands.\n");
  Report();
  // Lets an `expect` on the first line check the opening screen.
  m_LastOutput = m_Output;

  std::string line;
  // Blank lines and comments count too, so `number` is the line's place in the script.
  for (int number = 1; !m_Quit; ++number) {
    // A script reads on after the game has quit, so that none of its lines is passed over in
    // silence.
    if (source == Source::Script ? m_Failed : Store<Device>().exited) break;
    if (source == Source::Keyboard) m_Out << "> " << std::flush;
    if (!std::getline(in, line)) break;
    std::replace(line.begin(), line.end(), '\t', ' ');
    // Also drops the `\r` of a Windows line ending. For a line of blanks `npos + 1` is 0, so the
    // whole line goes.
    line.erase(line.find_last_not_of(" \r") + 1);
    // `After` with 0 only skips the indent. Blank lines must not get further, as `Echo` and
    // `Execute` take the first word unchecked.
    if (line.empty() || After(line, 0).starts_with('#')) continue;

    // At a keyboard the typed line is already on the screen; elsewhere the output would not show
    // which command it answers.
    if (source != Source::Keyboard) m_Out << "> " << Echo(line) << '\n';
    const std::string place = source == Source::Script ? Join("line ", number, ": ") : "";
    try {
      Execute(line);
      // The loop's own check then ends the script before the next line.
      if (m_Failed && source == Source::Script) m_Out << place << "stopped by a fault\n";
    } catch (const CommandError& error) {
      m_Out << place << error.what() << '\n';
      // Only a script ends at a bad command; other input goes on with the next line.
      if (source == Source::Script) return 1;
    }
  }
  // A session at the keyboard gives 0 whatever happened in it.
  return m_Failed && source != Source::Keyboard ? 1 : 0;
}

// The line must hold at least one word. A `CommandError` passes through to the caller, and the
// echo is then lost.
std::string Console::Play(std::string_view line) {
  // Made before the command runs, since a control's number may mean another control afterwards.
  std::string echo = Join("> ", Echo(line), "\n");
  // `Execute` clears the output only after its checks, so a line that it refuses would leave the
  // previous command's text here.
  m_Output.clear();
  m_Journalled.clear();
  Execute(line);
  return echo + m_Output;
}

void Console::Execute(std::string_view line) {
  std::vector<std::string> words = Words(line);
  const Command* const command = FindCommand(words.front());
  if (!command) {
    throw CommandError(Join("there is no command \"", words.front(), "\"; `help` lists them"));
  }
  const bool isExpect = words.front() == "expect";
  // After the game has quit, its last output can still be checked and the console left.
  if (Store<Device>().exited && !isExpect && words.front() != "quit")
    throw CommandError("the game has quit");

  std::string_view text;
  if (command->wordsBeforeText > 0) {
    text = After(line, command->wordsBeforeText);
    // `type 3 a  b` has 2 words before its text, so the words are cut to `type`, `3` and `a`. One
    // word of the text stays, to stand for the single TEXT of the usage, while `text` holds all of
    // it.
    words.resize(std::min(words.size(), static_cast<std::size_t>(command->wordsBeforeText) + 1));
  }
  words.erase(words.begin());

  m_Output.clear();
  command->run(*this, Arguments(command->usage, std::move(words)), text);
  // `m_LastOutput` stays as it was, so several `expect` lines in a row check the same command.
  if (m_Quit || isExpect) return;
  Report();
  if (m_Output.empty()) Print("(no change)\n");
  m_LastOutput = m_Output;
}

// Gives the line as it may be shown. The text of a `type` appears only when its target is known to
// be a field without a password; otherwise `type 3 abc` becomes `type 3 ****`.
std::string Console::Echo(std::string_view line) const {
  const std::vector<std::string> words = Words(line);
  // It may be a misspelt `type`.
  if (!FindCommand(words[0])) return words[0];
  // With fewer than three words there is no text to hide.
  if (words.size() < 3 || words[0] != "type") return std::string(line);
  const InputState* field = nullptr;
  try {
    field = Host().tree.Widget<InputState>(Target(words[1]));
  } catch (const CommandError&) {
    // A mistyped target may have been meant for a password, so its text stays hidden too.
  }
  return field && !field->password ? std::string(line) : Join("type ", words[1], " ****");
}

Object Console::Target(const std::string& word) const {
  // A word with anything but digits in it is a path; this comes before the check for a question,
  // which concerns numbers only.
  if (word.find_first_not_of("0123456789") != word.npos) return m_Game->Find(word);
  if (Host().prompts.Question()) throw CommandError("a question is open: answer yes or no");
  const std::vector<Object> controls = m_Game->Controls();
  // Borrows the parser of the commands for its number check, so a complaint may cite `tap`
  // whichever command was typed.
  const int number = Arguments("tap TARGET", {word}).Whole(0);
  if (number < 1 || number > std::ssize(controls)) {
    throw CommandError(Join("there is no control [", number, "]; `look` shows them"));
  }
  // Controls are shown from 1, so `[1]` is element 0.
  return controls[static_cast<std::size_t>(number - 1)];
}

void Console::Report() {
  using Kind = Journal::Kind;
  const Prompts::OpenQuestion* const question = Host().prompts.Question();
  // Takes the entries out of the journal, so that the next report begins with what is new.
  m_Journalled = Host().journal.TakeAll();
  for (const auto& [kind, text, shown] : m_Journalled) {
    if (kind == Kind::Prompt) {
      // The question that is still open is left out here, as it is printed last, with its choices.
      if (!question || question->text != shown) Print(Join("! ", shown, "\n"));
    } else if (kind == Kind::Remark) {
      Print(Join("* ", text, "\n"));
    } else if (kind == Kind::Fault) {
      Print(Join("FAULT: ", text, "\n"));
      // Outlasts this command: `Run` reads it after the line and again for the exit code.
      m_Failed = true;
    } else if (kind == Kind::Info || kind == Kind::Warning || kind == Kind::Error) {
      Print(Join("log: ", text, "\n"));
    } else {
      Print(Join("-> ", text, "\n"));
    }
  }
  // A question is all that there is to read: the screen below it follows with the answer.
  if (question) {
    Print(Join("? ", question->text, "  (yes / no)\n"));
  } else if (std::string view = View(); view != m_LastView) {
    Print(view);
    // Stored only when printed, so a screen that changes behind a question is still printed once
    // the question is gone.
    m_LastView = std::move(view);
  }
}

std::string Console::View() const {
  const std::vector<Object> roots = Host().windows.VisibleRoots();
  if (roots.empty()) return "(no screen is open)\n";
  // The same list that `Target` indexes, passed to every part of the view, so that a printed
  // number leads to the control it stands by.
  const std::vector<Object> controls = m_Game->Controls();
  std::string view = Join("== ", NameOf(roots.front()), "\n", Outline(roots.front(), controls));
  for (const Object lower : std::span(roots).subspan(1)) {
    const std::string list = ControlList(lower, controls);
    // A lower window without any listed controls is left out.
    if (!list.empty()) view += Join("-- below it, ", NameOf(lower), "\n", list);
  }
  if (!Host().windows.loading.empty()) view += "(loading)\n";
  return view;
}

void Console::Print(std::string_view text) {
  const std::string plain = WithoutMarkup(text);
  m_Out << (m_Colors ? WithTerminalColors(text) : plain);
  // Kept without colors or markup, so that `expect` finds the same text on every kind of output.
  m_Output += plain;
}

void Console::Look(const Arguments& arguments) {
  if (arguments.Has(0)) {
    const Object root = Host().windows.RootOf(KeyNamed(arguments.Word(0)));
    if (!root) throw CommandError(arguments.Word(0) + " is not open");
    Print(Join("== ", NameOf(root), "\n", Outline(root, m_Game->Controls())));
  } else {
    // Stored before printing, so that the `Report` after this command does not print the same
    // screen again.
    m_LastView = View();
    Print(m_LastView);
  }
}

void Console::Answers(const Arguments& arguments) {
  if (!arguments.Has(0)) {
    const std::vector<std::string> held = m_Game->HeldAnswers();
    if (held.empty()) return Print("(no answer is held back)\n");
    for (std::size_t index = 0; index < held.size(); ++index) {
      Print(Join("  ", index + 1, "  ", held[index], "\n"));
    }
    return;
  }
  // The choice is the word's place in this list: 0 and 1 switch holding on and off and take no
  // number, 2 and 3 act on one answer.
  const std::size_t action = arguments.Choice(0, {"hold", "flow", "release", "lose"});
  if (action < 2) {
    if (arguments.Has(1)) throw CommandError(Join("usage: answers ", arguments.Word(0)));
    return m_Game->HoldAnswers(action == 0);
  }
  // Without a number the first held answer is meant, the one listed as 1.
  const int number = arguments.Has(1) ? arguments.Whole(1) : 1;
  if (number < 1) throw CommandError("answers are counted from 1");
  const auto index = static_cast<std::size_t>(number - 1);
  action == 2 ? m_Game->ReleaseAnswer(index) : m_Game->LoseAnswer(index);
}

void Console::Start(std::string_view player) {
  // Checked while the old game still stands, so a wrong name leaves it running.
  if (!m_Assets->Players().contains(std::string(player))) {
    std::string known;
    for (const std::string& name : m_Assets->Players()) known += " " + name;
    throw CommandError(Join("there is no sample player \"", player, "\"; there are:", known));
  }
  m_Game.emplace(m_Assets, player);
  // The new game's first screen is printed even if it matches the old one's last.
  m_LastView.clear();
}

void Console::ListScreens() {
  std::vector<std::string_view> keys;
  for (const WindowConfig& config : Host().windows.Configs()) keys.push_back(config.key.name);
  std::ranges::sort(keys);
  for (const std::string_view key : keys) Print(Join(key, "\n"));
}

void Console::ListEvents() {
  for (const auto& event : m_Game->Offers().Events()) {
    // An event's own usage leaves out the command's name, so it is put in front.
    Print(HelpLine(Join("host ", event.usage), event.help));
  }
}

void Console::Expect(std::string_view text) {
  if (m_LastOutput.find(text) != m_LastOutput.npos) return;
  // Set before the throw, because input that is not a script goes on after the error and must
  // still end with 1.
  m_Failed = true;
  throw CommandError(Join("the last command did not print \"", text, "\""));
}

void Console::Help() {
  // Read from the command table, so a new entry there shows up here by itself.
  for (const Command& command : Commands()) Print(HelpLine(command.usage, command.help));
  Print(
      "Time stands still between commands: story pages, slides and upgrades need a `wait`.\n"
      "The city itself is the host's: `host select 1` taps the headquarters and offers its "
      "upgrade.\n");
}

}  // namespace drossmere::headless
