/*
 * Binds checkboxes as tabs and puts conditions on their changes. `Bind` hands the strip's prompt
 * and hold to each `Tab`, whose `From` goes through `Gate`.
 */
#include "Config/Tabs.h"

#include "Config/Globals.h"
#include "host/Util.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

bool ReachesLevel(int level, PromptType tooLow) {
  if (PlayerInfo::Instance().Level >= level) return true;
  ShowPrompt(tooLow, level);
  return false;
}

const Tab& Tab::Badge(const BoundValue& count, std::string_view label) const {
  Util::ValueAddLabel(count, m_Box.FindChild<Label>(label));
  return *this;
}

const Tab& Tab::From(int level) const {
  return Gate([tooLow = m_TooLow, level](bool) { return ReachesLevel(level, tooLow); });
}

const Tab& Tab::Gate(std::function<bool(bool)> gate) const {
  m_Box.SetLuaConditions([held = m_Held, gate = std::move(gate)](bool checked) {
    // The hold is asked first, so a held strip refuses without running the gate and shows no level
    // prompt.
    return !(held && held()) && gate(checked);
  });
  return *this;
}

Tab TabStrip::Bind(std::string_view path, Action chosen) const {
  const auto box = m_Root.FindChild<Checkbox>(path);
  if (chosen) {
    box.OnChange([chosen = std::move(chosen)](bool checked) {
      // A tab that loses its choice reports a change too, which must not run `chosen`.
      if (checked) chosen();
    });
  }
  if (m_Held) box.SetLuaConditions([held = m_Held](bool) { return !held(); });
  return {box, m_TooLow, m_Held};
}

}  // namespace drossmere
