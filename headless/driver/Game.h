#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Layer.h"
#include "headless/Client.h"
#include "headless/server/Catalogue.h"

namespace drossmere::headless {

/// The layer on a headless host, used as a player would use it. After each input the game runs
/// until only the clock has more to say. What cannot be done throws `CommandError` and changes
/// nothing.
///
/// A path is looked up from the top screen down; "UI_SHOP:Panel/Item" names the screen as well, and
/// "Grid/Item[2]" is the second child of that name.
class Game {
 public:
  /// A player with a name starts in the city, and one without at the login scene.
  Game(std::shared_ptr<const Assets> assets, std::string_view player,
       std::span<const WindowConfig> configs = UIConfig(),
       std::span<const RegistryList> registry = Layer::Registry());

  // Input

  void Tap(Object control) { Hold(control, 0); }
  void Tap(std::string_view path) { Tap(Find(path)); }
  /// Presses, lets time pass, releases and clicks.
  void Hold(Object control, double seconds);
  void Hold(std::string_view path, double seconds) { Hold(Find(path), seconds); }
  void Drag(Object control, double x, double y);
  void Drag(std::string_view path, double x, double y) { Drag(Find(path), x, y); }
  void Type(Object field, std::string_view text);
  void Type(std::string_view path, std::string_view text) { Type(Find(path), text); }
  /// Answers the confirmation or the offer on top.
  void Yes() { Answer(PromptButton::Confirm); }
  void No() { Answer(PromptButton::Cancel); }
  /// Taps the backdrop.
  void Back();

  // Time

  void Wait(double seconds);
  /// Runs frames until no answer, deferred call, first notification or `OnShow` is pending.
  void Settle();
  /// Runs so many frames, without settling. Those in which nothing falls due pass at once.
  void Step(int frames = 1);

  // The host's part

  /// Goes to the city and opens a screen there, or in its own scene, with sample data.
  void Show(ScreenKey key);
  /// Causes a host event, such as "select 3".
  void Cause(std::string_view event);
  const Catalogue& Offers() const { return m_Catalogue; }

  // The network's part

  /// Holds the server's answers back, or lets them all through again, oldest first.
  void HoldAnswers(bool hold = true);
  /// The requests whose answers are held back, oldest first.
  std::vector<std::string> HeldAnswers() const { return m_Client.outbox.HeldAnswers(); }
  /// Lets one held answer through, counted from 0, while the others stay held.
  void ReleaseAnswer(std::size_t index);
  /// Loses one held answer, counted from 0.
  void LoseAnswer(std::size_t index);

  // Reading the screen

  bool IsOpen(ScreenKey key) const;
  Object Find(std::string_view path) const;
  /// Whether there is such an object, and it is visible.
  bool IsShown(std::string_view path) const;
  const Look& LookOf(std::string_view path) const;
  /// The state of a widget, such as `Widget<SliderState>("Bar").value`.
  template <class State>
  const State& Widget(std::string_view path) const {
    const auto* state = std::get_if<State>(&LookOf(path).widget);
    if (!state) throw CommandError(Join(path, " is another kind of widget"));
    return *state;
  }
  /// A label's text, with its colour tags.
  std::string Text(std::string_view path) const { return Widget<LabelState>(path).text; }
  std::string Picture(std::string_view path) const { return Widget<SpriteState>(path).sprite; }
  /// How full a slider or a filled sprite is.
  double Fill(std::string_view path) const;
  bool IsChecked(std::string_view path) const { return Widget<CheckboxState>(path).checked; }
  /// The names of the shown children, in order.
  std::vector<std::string> Rows(std::string_view path) const;
  /// The text or the picture at `child` of each shown child, in order; "" where that is hidden.
  std::vector<std::string> Column(std::string_view path, std::string_view child) const;
  /// The object's running tween or animation of that kind, or null.
  const RunningTween* TweenOf(std::string_view path, TweenKind kind);
  /// Every control that takes input now, from the top screen down.
  std::vector<Object> Controls() const;

  // What has gone out since each was last asked

  /// As in "BuildUpgrade(3)".
  std::vector<std::string> Requests() { return Take(Journal::Kind::Request); }
  /// The id and the values, as in "21(3)", or "64" without any.
  std::vector<std::string> Prompts() { return Take(Journal::Kind::Prompt); }
  std::vector<std::string> Scenes() { return Take(Journal::Kind::Scene); }
  std::vector<std::string> Sounds() { return Take(Journal::Kind::Sound); }
  std::vector<std::string> PlatformCalls() { return Take(Journal::Kind::Platform); }
  /// What the stand-in tells the console's user.
  std::vector<std::string> Remarks() { return Take(Journal::Kind::Remark); }
  std::vector<std::string> Warnings() { return Take(Journal::Kind::Warning); }
  std::vector<std::string> Errors() { return Take(Journal::Kind::Error); }
  std::vector<std::string> Faults() { return Take(Journal::Kind::Fault); }

 private:
  std::vector<std::string> Take(Journal::Kind kind) { return m_Client.journal.Take(kind); }
  Object TryFind(std::string_view path) const;
  void RequireUsable(Object control) const;
  /// Ends the plain prompts. False when the touch only served to close a shielded window.
  bool BeginTouch();
  void Answer(PromptButton button);
  void RequireHeld(std::size_t index) const;

  Client m_Client;
  Catalogue m_Catalogue = MakeCatalogue();
};

/// The words of a command line.
std::vector<std::string> Words(std::string_view line);

/// Whether a logged error is one that the screen table declares: a missing list of a key that is
/// planned or a layout alone, or a component that a built list names and no module defines.
bool IsDeclaredGap(std::string_view error);

}  // namespace drossmere::headless
