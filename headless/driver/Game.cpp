/*
 * Drives the client as a player, the host and the network would, and answers questions about what
 * is on screen. An input method first checks that its control can be reached, then lets
 * `BeginTouch` decide whether the touch gets through, passes it to `Touch`, and settles. Settling
 * steps the client until it has no waiting work, so the next call starts from a game at rest.
 * Input that the game would not take is refused with a `CommandError` before the touch begins.
 */
#include "headless/driver/Game.h"

#include <algorithm>
#include <utility>

#include "headless/engine/Markup.h"
#include "headless/engine/Touch.h"
#include "headless/server/Server.h"
#include "headless/state/Player.h"

namespace drossmere::headless {

namespace {

/// More frames than any chain of answers and queued rows takes.
constexpr int kSettleLimit = 10000;

// Rounds up, so that part of a frame counts as a whole one: if a frame took 20 ms, 50 ms would
// give (50 + 19) / 20 = 3 frames. Zero seconds give no frame.
int FramesIn(double seconds) {
  if (seconds < 0) throw CommandError("time cannot run backwards");
  return static_cast<int>((ToMilliseconds(seconds) + kFrame - 1) / kFrame);
}

}  // namespace

// Spaces at the ends or in a row make no empty words, and a blank line gives an empty list.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words;
  for (const std::string_view word : Split(line, ' ')) {
    if (!word.empty()) words.emplace_back(word);
  }
  return words;
}

// Tells whether a registry error reports only what the layer's own table already admits. For
// "registry: Bag has no list" the key is "Bag", and the error is a declared gap if that screen is
// in the table and its state is not `Built`. An unknown component counts only if an entry without
// a component carries exactly the name in the message. A key that the table lacks is no declared
// gap.
bool IsDeclaredGap(std::string_view error) {
  constexpr std::string_view kPrefix = "registry: ";
  if (!error.starts_with(kPrefix)) return false;
  const std::string_view rest = error.substr(kPrefix.size());
  const std::string_view key = rest.substr(0, rest.find(' '));
  const auto table = Layer::Table();
  const auto screen = std::find_if(table.begin(), table.end(),
                                   [key](const ScreenLine& line) { return line.key.name == key; });
  if (screen == table.end()) return false;
  const std::string_view said = rest.substr(key.size());
  if (said == " has no list") return screen->state != ScreenState::Built;
  return std::any_of(screen->components.begin(), screen->components.end(), [&](const auto& entry) {
    return !entry.component && said == Join(" lists the unknown component ", entry.missingName);
  });
}

Game::Game(std::shared_ptr<const Assets> assets, std::string_view player,
           std::span<const WindowConfig> configs, std::span<const RegistryList> registry)
    : m_Client(std::move(assets), player, configs, registry) {
  StartLayer();
  // A player without a name stays where `StartLayer` leaves the game; one with a name goes
  // straight on to the city.
  if (!PlayerInfo::Instance().Name.empty()) EnterCity();
  Settle();
}

// The first test that fails gives the message, from the control's own state outwards to what lies
// over it. A control that is both hidden and disabled is therefore reported as hidden.
void Game::RequireUsable(Object control) const {
  const std::string path = m_Client.tree.PathOf(control);
  if (!m_Client.tree.IsVisible(control)) throw CommandError(path + " is hidden");
  if (!Touch::IsEnabled(control)) throw CommandError(path + " is disabled");
  if (!Touch::IsControl(control) && !Touch::IsDraggable(control)) {
    throw CommandError(path + " takes no input");
  }
  if (!m_Client.windows.IsUsable(m_Client.tree.RootOf(control)) ||
      m_Client.windows.IsMasked(control)) {
    throw CommandError(path +
                       (m_Client.prompts.Question() ? " is covered by a question" : " is covered"));
  }
}

// Tells whether the touch reaches its control. While the windows are shielded, the touch is spent
// on closing the top window, and the caller must return without passing it on. This relies on a
// window being open whenever the shield is up.
bool Game::BeginTouch() {
  m_Client.prompts.DismissPlain();
  if (!m_Client.windows.shielded) return true;
  m_Client.windows.Close(m_Client.windows.Stack().back().root);
  Settle();
  return false;
}

void Game::Hold(Object control, double seconds) {
  RequireUsable(control);
  // Worked out before the touch begins, so that a negative time is refused with nothing pressed or
  // dismissed.
  const int frames = FramesIn(seconds);
  if (!BeginTouch()) return;
  Touch::Press(control, true);
  Step(frames);
  Touch::Press(control, false);
  // The frames run while the control was held may have closed, covered or disabled it. The list is
  // therefore taken afresh, and the click follows only if the control is still in it.
  const std::vector<Object> controls = Controls();
  if (std::find(controls.begin(), controls.end(), control) != controls.end()) Touch::Click(control);
  Settle();
}

void Game::Drag(Object control, double x, double y) {
  RequireUsable(control);
  if (!Touch::IsDraggable(control)) {
    throw CommandError(m_Client.tree.PathOf(control) + " cannot be dragged");
  }
  if (!BeginTouch()) return;
  Touch::Press(control, true);
  Touch::Drag(control, x, y);
  Touch::Press(control, false);
  Settle();
}

void Game::Type(Object field, std::string_view text) {
  RequireUsable(field);
  if (!m_Client.tree.Widget<InputState>(field)) {
    throw CommandError(m_Client.tree.PathOf(field) + " is not a text field");
  }
  if (!BeginTouch()) return;
  Touch::Type(field, text);
  Settle();
}

void Game::Answer(PromptButton button) {
  if (!m_Client.prompts.Question() || m_Client.windows.BlockingOverlay()) {
    throw CommandError("no question is open");
  }
  // Comes before the answer, so that a plain prompt which the answer itself raises is not
  // dismissed along with the old ones.
  m_Client.prompts.DismissPlain();
  m_Client.prompts.Answer(button);
  Settle();
}

void Game::Back() {
  const Windows& windows = m_Client.windows;
  if (m_Client.prompts.Question()) throw CommandError("a question is open: answer yes or no");
  if (windows.UsableRoots().empty() || windows.BlockingOverlay()) {
    throw CommandError("no backdrop can be reached now");
  }
  // Searches from the top of the stack down, so the uppermost window with a backdrop is the one to
  // close.
  const auto window = std::find_if(windows.Stack().rbegin(), windows.Stack().rend(),
                                   [](const auto& open) { return open.config->BlackBack; });
  // Under a shield these tests do not matter: `BeginTouch` closes the top window and returns
  // false, so `window` is not used even if the search found none.
  if (!windows.shielded) {
    if (window == windows.Stack().rend()) throw CommandError("no open window has a backdrop");
    if (!windows.IsUsable(window->root)) throw CommandError("no backdrop can be reached now");
    if (window->config->CannotClose) {
      throw CommandError(Join(window->config->key.name, " closes only through its own controls"));
    }
  }
  if (!BeginTouch()) return;
  GameUI::closeUI(window->root);
  Settle();
}

void Game::Wait(double seconds) {
  Step(FramesIn(seconds));
  // `Settle` steps before it asks whether work is left, so calling it without this test would add
  // a frame to a wait that ended at rest.
  if (m_Client.IsBusy()) Settle();
}

// Runs at least one frame, so that work just set off gets its turn. A game still busy after the
// limit is recorded as a fault in the journal, not thrown, and the caller carries on.
void Game::Settle() {
  for (int frame = 0; frame < kSettleLimit; ++frame) {
    m_Client.Step();
    if (!m_Client.IsBusy()) return;
  }
  m_Client.journal.Fault("the game does not come to rest");
}

// Asks for at most all but one of the remaining frames, so that the last is really stepped. With
// 10 frames and nothing due, 9 are skipped and the tenth is run. If only 4 can be skipped, the
// fifth is run and the loop goes on with the sixth.
void Game::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // Frames in which nothing falls due pass at once: an hour on a still screen is a few frames.
    const std::int64_t idle = m_Client.IdleFrames(frames - frame - 1);
    m_Client.clock.Skip(idle);
    frame += static_cast<int>(idle);
    m_Client.Step();
  }
}

void Game::Show(ScreenKey key) {
  // Prompts go and the city is entered first, so that the sample does not open beneath a question
  // left from before.
  m_Client.prompts.DismissAll();
  EnterCity();
  m_Catalogue.OpenSample(key);
  Settle();
}

// The first word names the event and the rest are its arguments, read against the event's usage.
// There must be at least one word, as `at(0)` throws `std::out_of_range` on a blank event.
void Game::Cause(std::string_view event) {
  std::vector<std::string> words = Words(event);
  const std::string name = words.at(0);
  words.erase(words.begin());
  for (const Catalogue::HostEvent& known : m_Catalogue.Events()) {
    if (known.Name() != name) continue;
    known.run(Arguments(known.usage, std::move(words)));
    AnnounceStateChange();
    return Settle();
  }
  throw CommandError(Join("there is no host event \"", name, "\"; `host` lists them"));
}

void Game::HoldAnswers(bool hold) {
  m_Client.outbox.holdAnswers = hold;
  // Holding back runs no frame. Letting go settles, so that work which this frees is done before
  // the call returns.
  if (!hold) Settle();
}

// Indexes count from 0: with two answers held, 0 and 1 are accepted and 2 is refused.
void Game::RequireHeld(std::size_t index) const {
  const std::size_t held = m_Client.outbox.HeldAnswers().size();
  if (held == 0) throw CommandError("no answer is held back");
  if (index >= held) throw CommandError(Join("there are only ", held, " answers held back"));
}

void Game::ReleaseAnswer(std::size_t index) {
  RequireHeld(index);
  m_Client.outbox.Release(index);
  Settle();
}

void Game::LoseAnswer(std::size_t index) {
  RequireHeld(index);
  m_Client.outbox.Lose(index);
  Settle();
}

bool Game::IsOpen(ScreenKey key) const { return headless::IsOpen(key); }

// In "Bag:list/ok", the part before the first colon limits the search to roots named "Bag".
// Without it, the first visible root that resolves the path wins, so a path found on two screens
// needs the prefix. Finding nothing gives a null object, which `Find` turns into an error.
Object Game::TryFind(std::string_view path) const {
  const std::size_t colon = path.find(':');
  const std::string_view screen = colon == path.npos ? "" : path.substr(0, colon);
  if (colon != path.npos) path.remove_prefix(colon + 1);
  for (const Object root : m_Client.windows.VisibleRoots()) {
    if (!screen.empty() && m_Client.tree.Find(root)->look.name != screen) continue;
    if (const Object found = m_Client.tree.Resolve(root, path)) return found;
  }
  return {};
}

Object Game::Find(std::string_view path) const {
  const Object found = TryFind(path);
  if (!found) throw CommandError(Join("no open screen has \"", path, "\""));
  return found;
}

bool Game::IsShown(std::string_view path) const { return m_Client.tree.IsVisible(TryFind(path)); }

const Look& Game::LookOf(std::string_view path) const {
  // Must come before the path is resolved, as laying out rows can change what it leads to. The
  // reference returned points into the tree, so copy what has to outlast a later step.
  Host().rowFills.LayOutAll();
  return m_Client.tree.Find(Find(path))->look;
}

double Game::Fill(std::string_view path) const {
  const auto* sprite = std::get_if<SpriteState>(&LookOf(path).widget);
  // A sprite with no fill set counts as full, 1. A control that is not a sprite is read as a
  // slider.
  return sprite ? sprite->fill.value_or(1) : Widget<SliderState>(path).value;
}

std::vector<std::string> Game::Rows(std::string_view path) const {
  std::vector<std::string> names;
  for (const Object row : m_Client.tree.Children(Find(path))) {
    if (row.GetActive()) names.push_back(m_Client.tree.Find(row)->look.name);
  }
  return names;
}

// Gives one cell for each active row, in the same order as `Rows`, so that the two lists can be
// matched by index. A hidden cell is therefore an empty string and is not left out.
std::vector<std::string> Game::Column(std::string_view path, std::string_view child) const {
  const Tree& tree = m_Client.tree;
  std::vector<std::string> cells;
  for (const Object row : tree.Children(Find(path))) {
    if (!row.GetActive()) continue;
    const Object cell = tree.Resolve(row, child);
    const auto* label = tree.Widget<LabelState>(cell);
    const auto* sprite = tree.Widget<SpriteState>(cell);
    if (!label && !sprite) throw CommandError(Join("a row of ", path, " cannot show ", child));
    cells.push_back(!tree.IsVisible(cell) ? "" : label ? label->text : sprite->sprite);
  }
  return cells;
}

const RunningTween* Game::TweenOf(std::string_view path, TweenKind kind) {
  return m_Client.tweens.Find(Find(path), kind);
}

// Applies the same tests for input, enabling and masking as `RequireUsable`, starting from the
// usable roots. Keep the two in step, as `Hold` checks with one before the press and with the
// other before the click.
std::vector<Object> Game::Controls() const {
  std::vector<Object> controls;
  for (const Object root : m_Client.windows.UsableRoots()) {
    m_Client.tree.Walk(root, [&](Object object, const Node& node) {
      const bool takesInput = Touch::IsControl(object) || Touch::IsDraggable(object);
      if (takesInput && Touch::IsEnabled(object) && !m_Client.windows.IsMasked(object))
        controls.push_back(object);
      return node.look.active;
    });
  }
  return controls;
}

}  // namespace drossmere::headless
