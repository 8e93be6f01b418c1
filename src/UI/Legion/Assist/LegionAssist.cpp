/*
 * Shows the coin and troop requests side by side, each with a countdown, a badge and a check mark,
 * and opens the window for the one clicked. Init draws both sides in one loop, on showing and
 * whenever a cooldown ends. The clicks test the legion and the clock again for themselves, so they
 * do not rely on what was last drawn.
 */
#include "UI/Legion/Assist/LegionAssist.h"

#include <string_view>

#include "Config/Globals.h"
#include "Config/Screens.h"
#include "UI/Legion/Assist/AssistClocks.h"
#include "host/Common.h"
#include "host/stores/ClockAttribute.h"
#include "host/stores/DataLegion.h"
#include "host/stores/PlayerInfo.h"
#include "host/stores/ValueAttribute.h"

namespace drossmere {

namespace {

constexpr PromptType kNotInLegion{130018};
constexpr PromptType kLevelTooLow{130019};

}  // namespace

void LegionAssist::OnStart() {
  BindClick("Panel/Bg/Close", &LegionAssist::OnClickClose);
  BindClick("Panel/Money", &LegionAssist::OnClickMoney);
  BindClick("Panel/Corps", &LegionAssist::OnClickCorps);
}

void LegionAssist::OnShow() { Init(); }

// The end of either cooldown redraws both sides, which gives a legion member the badge of the
// request just freed.
void LegionAssist::MoneyAssist() { Init(); }
void LegionAssist::CorpsAssist() { Init(); }

void LegionAssist::Init() {
  const ValueAttribute& values = ValueAttribute::Instance();
  // One entry for each request, so that the loop below treats both alike; the button path, clock,
  // badge and end handler of an entry belong together.
  const struct {
    std::string_view button;
    int clock;
    const BoundValue& badge;
    void (LegionAssist::*onEnd)();
  } sides[]{
      {"Panel/Money", kMoneyAssistClock, values.SeekMoneyBtn, &LegionAssist::MoneyAssist},
      {"Panel/Corps", kCorpsAssistClock, values.m_SeekCorpsBtn, &LegionAssist::CorpsAssist},
  };
  const bool inLegion = DataLegion::Instance().InLegion();
  for (const auto& [path, clock, badge, onEnd] : sides) {
    const Object button = Find(path);
    // The layout's own text, not the label's present one: that may be the other clock's time.
    const auto time = button.FindChild<Label>("Time");
    ClockAttribute::RelevanceLabelAndClock(time, clock, COUNT_DOWN_TYPE::NORMAL,
                                           time.GetAuthoredText());
    ClockAttribute::AddClockFunction(clock, Root(), WhileOpen(onEnd));
    Util::ValueAddLabel(badge, button.FindChild<Label>("Hint/Label"));
    // Without a legion the time and badge label are still bound, but badge value and check mark
    // stay as they are.
    if (!inLegion) continue;
    const bool free = IsClockFree(clock);
    // Badge and check mark are opposites: a free clock gives badge 1 and no check, a running one
    // gives 0 and a check.
    badge.Set(free ? 1 : 0);
    button.FindChild<Checkbox>("Check").SetChecked(!free);
  }
}

void LegionAssist::OnClickMoney() {
  if (!DataLegion::Instance().InLegion()) return ShowPrompt(kNotInLegion);
  if (IsClockFree(kMoneyAssistClock)) GameUI::openUI(UI_MONEYASSIST);
}

void LegionAssist::OnClickCorps() {
  if (!DataLegion::Instance().InLegion()) return ShowPrompt(kNotInLegion);
  // Only the troop request has a level limit, and it is tested after membership, so a player who
  // fails both sees the legion prompt.
  if (PlayerInfo::Instance().Level < Common::OPEN_LEGION_CORPS_ASSIST) {
    return ShowPrompt(kLevelTooLow, Common::OPEN_LEGION_CORPS_ASSIST);
  }
  if (IsClockFree(kCorpsAssistClock)) GameUI::openUI(UI_CORPSASSIST);
}

}  // namespace drossmere
