#pragma once

#include <functional>
#include <string_view>
#include <utility>

#include "Enum/PromptType.h"
#include "host/BoundValue.h"
#include "host/Object.h"
#include "host/Widgets.h"

// A strip of tabs: checkboxes of which one is chosen at a time, each perhaps shut below a player
// level and with a badge that counts what is new behind it.

namespace drossmere {

/// Whether the player has reached `level`; if not, `tooLow` tells them the level.
bool ReachesLevel(int level, PromptType tooLow);

/// A tab and the panel that it shows, for the key that it stands for.
template <class Key>
struct TabPanel {
  Key key;
  const char* tab;
  const char* panel;
};

/// A tab as it is bound: `tabs.Bind(path, chosen).Badge(count).From(level)`.
class Tab {
 public:
  /// Shows on the tab's badge, the label at `label` below it, how much is new behind it.
  const Tab& Badge(const BoundValue& count, std::string_view label = "Num/Label") const;
  /// Lets the tab be chosen only from that player level; below it, the strip's prompt names it.
  const Tab& From(int level) const;
  /// Lets the tab change only when `gate`, given the state that it would take, says so.
  const Tab& Gate(std::function<bool(bool)> gate) const;

  /// For a screen that keeps the tab.
  operator Checkbox() const { return m_Box; }

 private:
  friend class TabStrip;
  Tab(Checkbox box, PromptType tooLow, std::function<bool()> held)
      : m_Box(box), m_TooLow(tooLow), m_Held(std::move(held)) {}

  Checkbox m_Box;
  PromptType m_TooLow;
  std::function<bool()> m_Held;
};

/// The tabs below one object, which share the prompt that refuses a tab below its level and what
/// keeps them all from being chosen.
class TabStrip {
 public:
  explicit TabStrip(Object root, PromptType tooLow = {}, std::function<bool()> held = nullptr)
      : m_Root(root), m_TooLow(tooLow), m_Held(std::move(held)) {}

  /// The tab at `path`, where `chosen` runs each time it is chosen.
  Tab Bind(std::string_view path, Action chosen = nullptr) const;

 private:
  Object m_Root;
  PromptType m_TooLow;
  std::function<bool()> m_Held;
};

}  // namespace drossmere
