#pragma once

#include <functional>
#include <string>

#include "host/Component.h"
#include "host/PromptManager.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

inline constexpr ScreenKey PROBE{"PROBE"};
inline constexpr ScreenKey PROBE_BARE{"PROBE_BARE"};
inline constexpr ScreenKey PROBE_UNLISTED{"PROBE_UNLISTED"};
inline constexpr ScreenKey PROBE_MISLISTED{"PROBE_MISLISTED"};
inline constexpr ScreenKey PROBE_UNLAID{"PROBE_UNLAID"};

/// A screen that notes what the host does to it, and lends its tools to tests.
class Probe final : public Component {
 public:
  using Component::BindClick;
  using Component::Callback;
  using Component::Find;
  using Component::WhileOpen;

  void Note(const std::string& event) { m_Events.push_back(event); }
  void OnAnswer(PromptButton button, int about) {
    Note(Join(button == PromptButton::Confirm ? "yes to " : "no to ", about));
  }
  void OnCheck(bool checked, const char* box) { Note(Join(box, checked ? " on" : " off")); }
  Strings TakeEvents() { return std::exchange(m_Events, {}); }

  bool notesUpdates = false;

 private:
  void OnStart() override { Note("start"); }
  void OnShow() override { Note("show"); }
  void OnHide() override { Note(Root() ? "hide" : "hide too late"); }
  void Update() override {
    if (notesUpdates) Note("update");
  }

  Strings m_Events;
};

/// The real layer, with the probe screens added to what the window manager is handed.
class ProbeTest : public GameTest {
 protected:
  ProbeTest();

  /// Opens `PROBE` and forgets the hooks that this ran.
  void OpenProbe();

  Probe& probe = Get<Probe>();
};

}  // namespace drossmere::headless
