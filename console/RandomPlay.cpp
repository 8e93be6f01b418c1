#include "console/RandomPlay.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <utility>

#include "headless/driver/Outline.h"
#include "headless/engine/Markup.h"
#include "headless/engine/Touch.h"
#include "headless/services/Device.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's runtime keeps the count, as its allocator stands in for malloc's.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace drossmere::headless {

namespace {

using Kind = Journal::Kind;

/// The warnings that a screen logs when it refuses a tap, and nothing else logs: a plane at its
/// top level, a hero-ladder chest that is not open yet or already opened, and war declared while
/// the legion rests or by a player who does not lead it.
constexpr std::array<std::string_view, 5> kRefusedTaps{
    "AirBase: plane ", "关卡前的宝箱还没开启", "宝箱以开启, 直接return",
    "war cannot be declared while the legion rests", "a player of post "};

/// What a player does with a screen, as opposed to what the host, the network or the console do.
bool IsInput(std::string_view command) {
  constexpr std::array<std::string_view, 7> kInputs{"tap", "hold", "drag", "type",
                                                    "yes", "no",   "back"};
  return std::find(kInputs.begin(), kInputs.end(), command) != kInputs.end();
}

bool IsRefusedTap(std::string_view warning) {
  return std::any_of(kRefusedTaps.begin(), kRefusedTaps.end(),
                     [warning](std::string_view tap) { return warning.starts_with(tap); });
}

bool IsTap(std::string_view command) { return command == "tap" || command == "hold"; }

/// What may pay out again and again: what the player buys with real money, in the app store or as
/// a shortfall, and the units taken off a factory's queue.
bool MayPayAgain(std::string_view cause) {
  constexpr std::array<std::string_view, 5> kAgain{
      "OnRecharge(", "OnRechargeGift(", "BuyShortfall(", "BuyBuildQueue(", "DeleteCorps("};
  return std::any_of(kAgain.begin(), kAgain.end(),
                     [cause](std::string_view again) { return cause.starts_with(again); });
}

constexpr std::string_view kCounter = "counter ";
constexpr std::string_view kCap = " cap";
constexpr std::string_view kTroops = "troops ";
constexpr std::string_view kMaking = " in the making";

/// What a countdown of the host changed beyond what one may: it moves counters, such as stamina
/// that comes back or a build queue that is freed, never their caps, and hands troops over from
/// those in the making to those owned, one for one.
Holdings BeyondCountdown(const Holdings& change) {
  Holdings beyond;
  Holdings handedOver;
  for (const auto& [what, amount] : change) {
    if (what.starts_with(kCounter) && !what.ends_with(kCap)) continue;
    if (what.starts_with(kTroops) && what.ends_with(kMaking)) {
      if (amount > 0) beyond[what] = amount;
      handedOver[what.substr(0, what.size() - kMaking.size())] -= amount;
    } else if (what.starts_with(kTroops)) {
      handedOver[what] -= amount;
    } else {
      beyond[what] = amount;
    }
  }
  for (const auto& [troops, left] : handedOver) {
    if (left != 0) beyond[troops] = change.contains(troops) ? change.at(troops) : 0;
  }
  return beyond;
}

/// A template's unfilled place, such as "{0}".
bool HasUnfilledPlace(std::string_view text) {
  for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{', open + 1)) {
    if (open + 2 < text.size() && text[open + 1] >= '0' && text[open + 1] <= '9' &&
        text[open + 2] == '}')
      return true;
  }
  return false;
}

/// The reserved invalid value, as a label would show it, with or without separators.
bool HasReservedValue(std::string_view text) {
  return text.find("2147483648") != text.npos || text.find("2,147,483,648") != text.npos;
}

/// A template shows no unfilled place, not even while its answer is on its way or lost.
std::optional<std::string> CheckShown(std::string_view text, std::string_view where,
                                      const std::vector<std::string>& typed) {
  for (const std::string_view line : Split(text, '\n')) {
    // What the player typed is shown as typed, braces, figures and all.
    std::string shown(line);
    for (const std::string& own : typed) {
      for (auto at = shown.find(own); at != shown.npos; at = shown.find(own))
        shown.erase(at, own.size());
    }
    if (HasUnfilledPlace(shown)) return Join("unfilled: ", where, " shows \"", shown, "\"");
    if (HasReservedValue(shown)) return Join("reserved: ", where, " shows \"", shown, "\"");
  }
  return std::nullopt;
}

/// The name of a call, as "AskRankingData" of "AskRankingData(2, 3)".
std::string_view NameOf(std::string_view call) { return call.substr(0, call.find('(')); }

/// What the open windows show, line by line, in an order that does not depend on theirs.
std::vector<std::string> ShownLines() {
  std::vector<std::string> lines;
  for (const Object root : Host().windows.VisibleRoots()) {
    const std::string shown = ShownTexts(root);
    for (const std::string_view line : Split(shown, '\n')) lines.emplace_back(line);
  }
  std::sort(lines.begin(), lines.end());
  return lines;
}

}  // namespace

std::optional<std::string> CheckLine(std::string_view line, std::string_view printed,
                                     const std::vector<Journal::Entry>& journalled,
                                     const std::vector<std::string>& passwords,
                                     const std::vector<std::string>& typed) {
  const std::vector<std::string> words = Words(line);
  const std::string_view command = words.empty() ? "" : std::string_view(words[0]);
  std::vector<std::string_view> requests;
  int scenes = 0;
  for (const auto& [kind, text, shown] : journalled) {
    if (kind == Kind::Fault) return Join("fault: ", text);
    if (kind == Kind::Error && !IsDeclaredGap(text)) return Join("error: ", text);
    if (kind == Kind::Warning && !(IsTap(command) && IsRefusedTap(text)))
      return Join("warning: ", text);
    if (kind == Kind::Request) requests.push_back(text);
    if (kind == Kind::Scene) ++scenes;
    if (auto shownWrong = CheckShown(shown, "a prompt", typed)) return shownWrong;
  }
  if (IsInput(command) && scenes > 1) return Join("two scene loads from one input");
  if (IsInput(command)) {
    std::sort(requests.begin(), requests.end());
    const auto twice = std::adjacent_find(requests.begin(), requests.end());
    if (twice != requests.end()) return Join("a request twice from one input: ", *twice);
  }

  // What the fields hold now counts as typed too, the longest first, as it may hold the shorter.
  std::vector<std::string> held = typed;
  for (const Object root : Host().windows.VisibleRoots()) {
    Host().tree.Walk(root, [&held](Object, const Node& node) {
      if (const auto* input = std::get_if<InputState>(&node.look.widget))
        if (!input->text.empty()) held.push_back(input->text);
      return true;
    });
  }
  std::sort(held.begin(), held.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  for (const Object root : Host().windows.VisibleRoots()) {
    if (auto shownWrong = CheckShown(ShownTexts(root), Host().tree.PathOf(root), held))
      return shownWrong;
  }

  const Device& device = Store<Device>();
  for (const std::string& password : passwords) {
    if (printed.find(password) != printed.npos) return Join("a password on the console");
    for (const Journal::Entry& entry : journalled) {
      if (entry.text.find(password) != entry.text.npos) return Join("a password in the journal");
    }
    for (const auto& [key, value] : device.publicData) {
      if (key.find(password) != key.npos || value.find(password) != value.npos)
        return Join("a password in plain storage, under ", key);
    }
  }
  return std::nullopt;
}

/// Shorter secrets could turn up anywhere by chance.
constexpr std::size_t kShortestPassword = 6;

/// What follows the first `count` words of a line, as the console reads it.
std::string_view After(std::string_view line, int count) {
  for (;; --count) {
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    if (count == 0) return line;
    line.remove_prefix(std::min(line.find(' '), line.size()));
  }
}

std::vector<std::string> RequestsOf(const std::vector<Journal::Entry>& journalled) {
  std::vector<std::string> requests;
  for (const Journal::Entry& entry : journalled) {
    if (entry.kind == Kind::Request) requests.push_back(entry.text);
  }
  return requests;
}

std::string Listed(const std::vector<std::string>& texts) {
  std::string listed;
  for (const std::string& text : texts) listed += Join(listed.empty() ? "" : ", ", text);
  return Join("[", listed, "]");
}

std::string Listed(const Holdings& holdings) {
  std::vector<std::string> texts;
  for (const auto& [what, amount] : holdings)
    texts.push_back(Join(what, amount > 0 ? " +" : " ", amount));
  return Listed(texts);
}

namespace {

/// The first word of a finding names its kind, as in "fault:" or "warning:".
bool SameKind(std::string_view finding, std::string_view other) {
  return finding.substr(0, finding.find(' ')) == other.substr(0, other.find(' '));
}

/// The choices of an event's word that the catalogue's usage cannot list.
const std::vector<std::string_view>* ChoicesOf(std::string_view event, std::string_view word) {
  static const std::vector<std::string_view> kBattles{
      "PVE",          "PVP",           "FORMATION",      "FORMATION_LEGION_WAR",
      "VIDEO",        "FAST_FIGHTING", "FIRST_FIGHTING", "TEACH",
      "PATH_OF_HERO", "WANTED",        "LEGION_WAR"};
  static const std::vector<std::string_view> kInspected{"corps", "hero"};
  if (event == "battle" && word == "KIND") return &kBattles;
  if (event == "inspect" && word == "KIND") return &kInspected;
  return nullptr;
}

}  // namespace

std::int64_t LiveHeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return static_cast<std::int64_t>(__sanitizer_get_current_allocated_bytes());
#else
  return static_cast<std::int64_t>(mallinfo2().uordblks);
#endif
}

RandomPlay::RandomPlay(std::shared_ptr<const Assets> assets, std::uint64_t seed,
                       std::string_view player)
    : m_Assets(std::move(assets)),
      m_Random(seed),
      m_Player(player),
      m_Console(std::make_unique<Console>(m_Assets, player, m_Sink, false)) {}

std::optional<std::string> RandomPlay::Step() { return Play(NextLine()); }

std::optional<std::string> RandomPlay::Play(const std::string& line) {
  const std::vector<std::string> words = Words(line);
  Store<Ledger>() = {.watching = true, .entries = {}};
  const Holdings before = PresentHoldings();
  if (words[0] == "player") {
    // A start afresh forgets the game, and so does its script.
    m_Script.clear();
    m_Passwords.clear();
    m_Typed.clear();
    m_Taken.clear();
    // A game that has quit takes no more lines: a new console starts it again.
    if (Store<Device>().exited && words.size() == 2) {
      m_Console.reset();
      m_Console = std::make_unique<Console>(m_Assets, words[1], m_Sink, false);
    }
  }
  m_Script.push_back(line);
  const Object field = FieldOf(words);
  const InputState* const input = Host().tree.Widget<InputState>(field);
  if (input) {
    m_Typed.emplace_back(After(line, 2));
    if (input->password && m_Typed.back().size() >= kShortestPassword)
      m_Passwords.push_back(m_Typed.back());
  }
  std::string printed;
  try {
    printed = m_Console->Play(line);
  } catch (const CommandError& error) {
    ++m_Refused;
    if (m_Trace) *m_Trace << "# " << error.what() << "\n";
    return std::nullopt;
  } catch (const std::exception& error) {
    return Join("exception: ", error.what());
  }
  // What the field holds may be cut short by its limit, and is as secret as what was typed.
  if (const InputState* const held = Host().tree.Widget<InputState>(field)) {
    if (!held->text.empty()) m_Typed.push_back(held->text);
    if (held->password && held->text.size() >= kShortestPassword) m_Passwords.push_back(held->text);
  }
  bool scene = false;
  for (const Journal::Entry& entry : m_Console->Journalled()) {
    if (entry.kind == Kind::Scene) scene = true;
  }
  if (auto wrong = CheckLine(line, printed, m_Console->Journalled(), m_Passwords, m_Typed))
    return wrong;
  if (words[0] == "player") return std::nullopt;
  return CheckLedger(words[0], before, scene || line == "host newday");
}

std::optional<std::string> RandomPlay::CheckLedger(std::string_view command, const Holdings& before,
                                                   bool scene) {
  Holdings explained;
  Holdings countedDown;
  for (const auto& [cause, repeat, change] : std::exchange(Store<Ledger>().entries, {})) {
    if (cause == kCountdown) {
      const Holdings beyond = BeyondCountdown(change);
      if (!beyond.empty())
        return Join("countdown: ", Listed(change), " goes beyond ", Listed(beyond));
      Add(countedDown, change);
      Add(explained, change);
      continue;
    }
    if (repeat) {
      return Join("paid twice: ", cause, " sent again while the first was on its way changed ",
                  Listed(change));
    }
    const bool gives = std::all_of(change.begin(), change.end(),
                                   [](const auto& entry) { return entry.second > 0; });
    if (gives && !MayPayAgain(cause) && !m_Taken.insert(cause).second) {
      return Join("taken twice: ", cause, " gave ", Listed(change), " again");
    }
    Add(explained, change);
  }
  // A new day, a new scene or a sample opening may pay out again. The host, the sample openers
  // and the scenes set what they like, as a visit does.
  if (scene || command == "show") m_Taken.clear();
  if (scene || command == "host" || command == "show") return std::nullopt;
  const Holdings present = PresentHoldings();
  // A countdown leaves a counter that it moved between nothing and its cap.
  for (const auto& [what, amount] : countedDown) {
    if (!what.starts_with(kCounter)) continue;
    const std::int64_t count = present.contains(what) ? present.at(what) : 0;
    const auto cap = present.find(what + std::string(kCap));
    if (count < 0 || (cap != present.end() && count > cap->second)) {
      return Join("past its cap: a countdown moved ", what, " to ", count, " of ",
                  cap != present.end() ? cap->second : 0);
    }
  }
  Holdings unexplained = Change(before, present);
  for (auto& [what, amount] : explained) amount = -amount;
  Add(unexplained, explained);
  if (unexplained.empty()) return std::nullopt;
  return Join("from nothing: ", Listed(unexplained), " changed with no answer or purchase");
}

Object RandomPlay::FieldOf(const std::vector<std::string>& words) const {
  if (words.size() < 3 || words[0] != "type") return {};
  Object field;
  if (words[1].find_first_not_of("0123456789") != std::string::npos) {
    try {
      field = m_Console->Current().Find(words[1]);
    } catch (const CommandError&) {
      return {};
    }
  } else {
    const std::vector<Object> controls = m_Console->Current().Controls();
    std::size_t number = 0;
    const char* const end = words[1].data() + words[1].size();
    if (std::from_chars(words[1].data(), end, number).ptr != end || number < 1 ||
        number > controls.size())
      return {};
    field = controls[number - 1];
  }
  return field;
}

std::string RandomPlay::NextLine() {
  if (m_Console->HasQuit() || Store<Device>().exited) return Join("player ", m_Player);
  if (!m_Plain && Below(2000) == 0) return Join("player ", Chance(50) ? "veteran" : "new");
  const bool asked = Host().prompts.Question() != nullptr;
  const std::size_t roll = Below(100);
  if (asked) {
    if (roll < 45) return "yes";
    if (roll < 80) return "no";
  }
  // A hostile player taps again what it has just tapped, two and three times, the more so while
  // the answer is on its way. The comparison's games answer at once, and so tap once.
  const bool late = !Host().outbox.HeldAnswers().empty();
  if (!m_Plain && !m_Script.empty() && IsTap(Words(m_Script.back())[0]) && Chance(late ? 40 : 10))
    return m_Script.back();
  if (roll < 62) return InputLine();
  if (roll < 72) {
    constexpr std::array<std::string_view, 8> kWaits{"0.05", "0.3", "1",  "2.5",
                                                     "6",    "15",  "61", "3600"};
    return Join("wait ", kWaits[Below(kWaits.size())]);
  }
  if (roll < 80) {
    const auto configs = Host().windows.Configs();
    return Join("show ", configs[Below(configs.size())].key.name);
  }
  if (roll < 90 && !m_Plain) return AnswersLine();
  return HostLine();
}

std::string RandomPlay::InputLine() {
  const std::vector<Object> controls = m_Console->Current().Controls();
  const std::size_t roll = Below(100);
  if (roll < 6 || controls.empty()) return "back";
  const std::size_t index = Below(controls.size());
  const Object control = controls[index];
  const std::string target = Join(index + 1);
  if (roll < 14) {
    // Any field will do, so that typing is tried on every screen that has one.
    std::vector<std::size_t> fields;
    for (std::size_t field = 0; field < controls.size(); ++field) {
      if (Host().tree.Widget<InputState>(controls[field])) fields.push_back(field);
    }
    if (!fields.empty()) {
      const std::size_t field = Pick(fields);
      const bool password = Host().tree.Widget<InputState>(controls[field])->password;
      return Join("type ", field + 1, " ", Text(password));
    }
  }
  if (roll < 20 && Touch::IsDraggable(control)) {
    constexpr std::array<std::string_view, 6> kSteps{"-300", "-40", "0", "25", "120", "900"};
    return Join("drag ", target, " ", kSteps[Below(kSteps.size())], " ",
                kSteps[Below(kSteps.size())]);
  }
  if (roll < 26) {
    constexpr std::array<std::string_view, 4> kHolds{"0.2", "0.6", "1.5", "4"};
    return Join("hold ", target, " ", kHolds[Below(kHolds.size())]);
  }
  return Join("tap ", target);
}

std::string RandomPlay::Text(bool password) {
  if (password) {
    // Long and odd enough that finding it anywhere else is no accident.
    constexpr std::string_view kSymbols = "abcdefghijkmnpqrstuvwxyz23456789";
    std::string secret = "Pw";
    for (int letter = 0; letter < 8; ++letter) secret += kSymbols[Below(kSymbols.size())];
    return secret;
  }
  static const std::vector<std::string_view> kTexts{
      "Ada",
      "Halloran",
      "12",
      "-5",
      "0",
      "99999999999",
      "2147483648",
      "{0}",
      "{1} and {0}",
      "名字很长的玩家名字",
      "a b  c",
      "\xff",
      "Robert'); --",
      "<b>bold</b>",
      "[ff0000]red[-]",
      "1e9",
      "3.5",
      "hello there, legion, we march at dawn and not a minute later"};
  const std::string_view text = Pick(kTexts);
  return std::string(text);
}

std::string RandomPlay::AnswersLine() {
  const std::size_t held = Host().outbox.HeldAnswers().size();
  const std::size_t roll = Below(100);
  if (!Host().outbox.holdAnswers) return roll < 70 ? "answers hold" : "answers";
  if (held == 0 || roll < 15) return roll < 8 ? "answers flow" : "answers";
  const std::size_t number = Below(held) + 1;
  return Join(roll < 75 ? "answers release " : "answers lose ", number);
}

std::string RandomPlay::HostLine() {
  const std::vector<Catalogue::HostEvent>& events = m_Console->Current().Offers().Events();
  const Catalogue::HostEvent& event = events[Below(events.size())];
  const std::string_view name = event.Name();
  if (m_Plain && name == "restart") return "wait 1";
  std::string line = Join("host ", name);
  const std::vector<std::string_view> usage = Split(event.usage, ' ');
  for (std::string_view word : std::span(usage).subspan(1)) {
    if (word.starts_with('[')) {
      if (Chance(40)) continue;
      word = word.substr(1, word.size() - 2);
    }
    std::string value;
    if (word.find('|') != word.npos) {
      const std::vector<std::string_view> choices = Split(word, '|');
      value = std::string(choices[Below(choices.size())]);
    } else if (const auto* choices = ChoicesOf(name, word)) {
      value = std::string((*choices)[Below(choices->size())]);
    } else if (word == "KEY") {
      // The screen at the bottom is the scene's own, which closes with the scene and not alone:
      // a guide, for one, points into it.
      const auto& stack = Host().windows.Stack();
      value = stack.size() > 1 && Chance(90)
                  ? std::string(stack[1 + Below(stack.size() - 1)].config->key.name)
                  : std::string(Host().windows.Configs().front().key.name);
    } else {
      constexpr std::array<std::string_view, 10> kNumbers{"1", "2", "3",  "4",   "5",
                                                          "6", "8", "12", "100", "0"};
      value = std::string(kNumbers[Below(kNumbers.size())]);
    }
    line += " " + value;
  }
  return line;
}

std::optional<std::pair<std::size_t, std::string>> RandomPlay::Replay(
    std::shared_ptr<const Assets> assets, std::string_view player,
    const std::vector<std::string>& script) {
  RandomPlay play(std::move(assets), 0, player);
  for (std::size_t line = 0; line < script.size(); ++line) {
    if (auto finding = play.Play(script[line])) return std::pair(line, std::move(*finding));
  }
  return std::nullopt;
}

std::vector<std::string> RandomPlay::Shrink(std::shared_ptr<const Assets> assets,
                                            std::string_view player,
                                            std::vector<std::string> script,
                                            std::string_view finding) {
  const auto stillFails = [&](const std::vector<std::string>& candidate) {
    const auto found = Replay(assets, player, candidate);
    return found && SameKind(found->second, finding);
  };
  for (std::size_t chunk = std::max<std::size_t>(script.size() / 2, 1);; chunk /= 2) {
    for (std::size_t start = 0; start < script.size();) {
      std::vector<std::string> shorter = script;
      shorter.erase(
          shorter.begin() + static_cast<std::ptrdiff_t>(start),
          shorter.begin() + static_cast<std::ptrdiff_t>(std::min(start + chunk, shorter.size())));
      if (!shorter.empty() && stillFails(shorter)) {
        script = std::move(shorter);
      } else {
        start += chunk;
      }
    }
    if (chunk == 1) break;
  }
  // What follows the finding does not matter.
  if (const auto found = Replay(assets, player, script)) script.resize(found->first + 1);
  return script;
}

RandomPlay::Comparison RandomPlay::CompareLateAnswers(std::shared_ptr<const Assets> assets,
                                                      std::uint64_t seed, std::string_view player,
                                                      int games) {
  Comparison comparison;
  std::mt19937_64 seeds(seed);
  for (int game = 0; game < games; ++game) {
    std::vector<std::string> lines;
    std::vector<std::string> atOnce;
    Holdings heldAtOnce;
    bool question = false;
    {
      RandomPlay first(assets, seeds(), player);
      first.m_Plain = true;
      for (int step = 0; step < kLongestGame && atOnce.empty(); ++step) {
        question = Host().prompts.Question() != nullptr;
        lines.push_back(first.NextLine());
        // What else goes wrong is the main run's to find.
        if (first.Play(lines.back())) break;
        const std::string command = Words(lines.back())[0];
        if (IsInput(command) && (!question || command == "yes" || command == "no")) {
          atOnce = RequestsOf(first.m_Console->Journalled());
          heldAtOnce = PresentHoldings();
        }
      }
    }
    if (atOnce.empty()) {
      ++comparison.unended;
      continue;
    }

    RandomPlay second(assets, 0, player);
    const std::string asked = lines.back();
    lines.pop_back();
    for (const std::string& line : lines) second.Play(line);
    const std::vector<std::string> late =
        question ? std::vector<std::string>{"wait 2.5", asked}
                 : std::vector<std::string>{"answers hold", asked, "wait 0.3", "answers flow"};
    std::vector<std::string> sent;
    bool refused = false;
    for (const std::string& line : late) {
      const std::int64_t before = second.m_Refused;
      second.Play(line);
      refused |= second.m_Refused != before;
      if (!line.starts_with("wait")) {
        for (std::string& request : RequestsOf(second.m_Console->Journalled()))
          sent.push_back(std::move(request));
      }
    }
    if (refused) {
      ++comparison.refused;
      continue;
    }
    ++(question ? comparison.questions : comparison.answers);
    const Holdings held = PresentHoldings();
    if (sent == atOnce && held == heldAtOnce) continue;
    lines.insert(lines.end(), late.begin(), late.end());
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    comparison.difference =
        Join(question ? "a question answered late" : "an answer held back", " sent ", Listed(sent),
             " and left ", Listed(Change(heldAtOnce, held)), " more where at once it sent ",
             Listed(atOnce), "; the late script:\n", script);
    return comparison;
  }
  return comparison;
}

RandomPlay::Reordering RandomPlay::CompareReorderedAnswers(std::shared_ptr<const Assets> assets,
                                                           std::uint64_t seed,
                                                           std::string_view player, int games) {
  Reordering reordering;
  std::mt19937_64 seeds(seed);
  for (int game = 0; game < games; ++game) {
    std::vector<std::string> lines;
    std::vector<std::size_t> sending;  ///< The lines of the inputs that sent a request.
    std::vector<std::string> asked;    ///< What the first of them sent.
    {
      RandomPlay first(assets, seeds(), player);
      first.m_Plain = true;
      const auto configs = Host().windows.Configs();
      lines.push_back(Join(
          "show ", configs[(seed + static_cast<std::uint64_t>(game)) % configs.size()].key.name));
      for (int step = 0; step < kLongestGame && sending.size() < 2; ++step) {
        const bool question = Host().prompts.Question() != nullptr;
        if (step > 0) lines.push_back(first.NextLine());
        if (first.Play(lines.back())) break;
        const std::string command = Words(lines.back())[0];
        // The second input follows the first on the same screen, with only taps between.
        if (!sending.empty() && (!IsInput(command) || lines.size() > sending[0] + kQuickTaps)) {
          sending.clear();
          asked.clear();
        }
        if (!IsInput(command) || question) continue;
        // The second asks for another of the same kind, as another scope of a list is.
        const std::vector<std::string> sent = RequestsOf(first.m_Console->Journalled());
        const bool another = std::any_of(sent.begin(), sent.end(), [&](const std::string& call) {
          return std::any_of(asked.begin(), asked.end(), [&](const std::string& earlier) {
            return earlier != call && NameOf(earlier) == NameOf(call);
          });
        });
        if (sent.empty()) continue;
        if (another) {
          sending.push_back(lines.size() - 1);
        } else {
          sending = {lines.size() - 1};
          asked = sent;
        }
      }
    }
    if (sending.size() < 2) {
      ++reordering.unended;
      continue;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sending[0]), "answers hold");

    struct End {
      std::vector<std::string> sent;
      Holdings held;
      std::vector<std::string> shown;
      std::vector<std::string> releases;
      bool another = false;  ///< Two of the answers held are of one kind.
    };
    const auto play = [&](bool newestFirst) {
      End end;
      RandomPlay again(assets, 0, player);
      for (const std::string& line : lines) again.Play(line);
      const std::vector<std::string> heldCalls = Host().outbox.HeldAnswers();
      // Played late, the inputs may have asked for something else, which compares nothing.
      end.another = std::any_of(heldCalls.begin(), heldCalls.end(), [&](const std::string& call) {
        return std::any_of(heldCalls.begin(), heldCalls.end(), [&](const std::string& other) {
          return other != call && NameOf(other) == NameOf(call);
        });
      });
      for (std::size_t left = heldCalls.size(); left > 0; --left) {
        end.releases.push_back(Join("answers release ", newestFirst ? left : 1));
        again.Play(end.releases.back());
        for (std::string& request : RequestsOf(again.m_Console->Journalled()))
          end.sent.push_back(std::move(request));
      }
      std::sort(end.sent.begin(), end.sent.end());
      end.held = PresentHoldings();
      end.shown = ShownLines();
      return end;
    };
    const End oldestFirst = play(false);
    if (!oldestFirst.another) {
      ++reordering.unended;
      continue;
    }
    const End newestFirst = play(true);
    ++reordering.compared;
    if (newestFirst.sent == oldestFirst.sent && newestFirst.held == oldestFirst.held &&
        newestFirst.shown == oldestFirst.shown)
      continue;
    std::vector<std::string> onlyNewest;
    std::set_difference(newestFirst.shown.begin(), newestFirst.shown.end(),
                        oldestFirst.shown.begin(), oldestFirst.shown.end(),
                        std::back_inserter(onlyNewest));
    std::string script;
    for (const std::string& line : lines) script += line + "\n";
    for (const std::string& line : newestFirst.releases) script += line + "\n";
    reordering.difference = Join(
        "answers let through newest first sent ", Listed(newestFirst.sent), ", left ",
        Listed(Change(oldestFirst.held, newestFirst.held)), " more and showed ", Listed(onlyNewest),
        " where oldest first they sent ", Listed(oldestFirst.sent), "; the script:\n", script);
    return reordering;
  }
  return reordering;
}

RandomRun PlayAtRandom(std::shared_ptr<const Assets> assets, const RandomRun::Options& options,
                       const std::function<void(const RandomRun&)>& progress) {
  using Clock = std::chrono::steady_clock;
  RandomRun run;
  RandomPlay play(assets, options.seed, options.player);
  play.m_Trace = options.trace;

  // The watchdog: a step that does not end within the limit is a hang, which no later line can
  // report, so it says where and stops the program.
  std::atomic<std::int64_t> done{0};
  std::atomic<bool> over{false};
  std::mutex lineMutex;
  std::string line;
  std::thread watchdog([&] {
    std::int64_t seen = -1;
    auto since = Clock::now();
    while (!over) {
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
      if (done != seen) {
        seen = done;
        since = Clock::now();
      } else if (Clock::now() - since > options.hangAfter) {
        const std::lock_guard lock(lineMutex);
        std::fprintf(stderr, "hang: seed %llu, step %lld does not end: %s\n",
                     static_cast<unsigned long long>(options.seed), static_cast<long long>(seen),
                     line.c_str());
        std::_Exit(3);
      }
    }
  });

  const auto start = Clock::now();
  const std::int64_t half = options.steps / 2;
  for (; run.steps < options.steps; ++run.steps) {
    std::optional<std::string> finding;
    {
      const std::lock_guard lock(lineMutex);
      line = play.NextLine();
    }
    if (options.trace) *options.trace << line << "\n";
    finding = play.Play(line);
    done = run.steps + 1;
    if (finding) {
      run.finding = std::move(*finding);
      run.script = play.Script();
      break;
    }
    if (run.steps % 1000 == 0) {
      const std::int64_t heap = LiveHeapBytes();
      run.peakHeap = std::max(run.peakHeap, heap);
      (run.steps < half ? run.firstHalfHeap : run.secondHalfHeap) =
          std::max(run.steps < half ? run.firstHalfHeap : run.secondHalfHeap, heap);
    }
    if (progress && run.steps % 100000 == 0 && run.steps > 0) {
      run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
      run.refused = play.Refused();
      progress(run);
    }
  }
  run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  run.refused = play.Refused();
  over = true;
  watchdog.join();
  if (!run.finding && run.HeapGrew()) {
    run.finding =
        Join("the live heap grew from ", run.firstHalfHeap, " to ", run.secondHalfHeap, " bytes");
  }
  return run;
}

bool RandomRun::HeapGrew() const {
  // What one screen and its rows hold, and then some: the game's own figures vary with what is
  // open, while a leak grows with the steps.
  constexpr std::int64_t kSlack = 16 << 20;
  return firstHalfHeap > 0 && secondHalfHeap > firstHalfHeap + firstHalfHeap / 2 + kSlack;
}

}  // namespace drossmere::headless
