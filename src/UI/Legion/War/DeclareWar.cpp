/*
 * Lists the legions that war may be declared on and sends the declaration once it is confirmed.
 * Init pairs each candidate with its state and passes both to InitItem, which chooses the button's
 * look and binds a tap where the legion is free. The tap leads through OnClickDeclare to a prompt,
 * and OnConfirm sends the message and closes the window.
 */
#include "UI/Legion/War/DeclareWar.h"

#include <cstddef>
#include <cstdint>

#include "Config/Globals.h"
#include "Config/Looks.h"
#include "Config/Rows.h"
#include "host/GGameClientMessages.h"
#include "host/Platform.h"
#include "host/logger.h"
#include "host/tables/Legion.h"

namespace drossmere {

namespace {

constexpr PromptType kConfirmDeclare{130025};
/// Below this many rows the list does not scroll.
constexpr int kRowsThatFit = 5;

}  // namespace

void DeclareWar::OnStart() {
  BindClick("Panel/Close", &DeclareWar::OnClickClose);
  Find("Panel/Item").SetActive(false);
}

void DeclareWar::Init(const std::vector<WarCandidateInfo>& candidates,
                      const std::vector<int>& states) {
  const Grid grid = Find<Grid>("Panel/Scroll/Grid");
  // Rows keep the order of the list, and the n-th state goes with the n-th candidate.
  std::size_t n = 0;
  // Both callbacks share n: the first names a row by it, the second fills the row and then steps
  // it, so a row must be named before it is filled. The third row is named 00002; the padding
  // keeps the order of names equal to that of numbers, where 10 would otherwise sort before 2.
  FillGrid(
      grid, Find("Panel/Item"), candidates,
      [&](const WarCandidateInfo&) { return ZeroPadded(static_cast<std::int64_t>(n), 5); },
      [&](Object row, const WarCandidateInfo& candidate) {
        InitItem(row, candidate, n < states.size() ? &states[n] : nullptr);
        ++n;
      });
  Util::ClosePanelSlide(kRowsThatFit, grid, Find<ScrollPanel>("Panel/Scroll"));
}

void DeclareWar::InitItem(Object row, const WarCandidateInfo& candidate, const int* state) {
  row.FindChild<Label>("Name").SetLabelText(candidate.name);
  row.FindChild<Label>("Level").SetLabel(candidate.level);
  const Label members = row.FindChild<Label>("Members");
  if (const LegionRow* level = TableManager::TableLegion().GetElement(candidate.level)) {
    members.SetLabel(candidate.curNum, level->People);
  } else {
    // Without the level's member cap the row goes without its member count.
    members.SetActive(false);
    logger::error(Join("legionData is null legionLevel:", candidate.level));
  }

  const Button button = row.FindChild<Button>("Button");
  const Label text = button.FindChild<Label>("Label");
  // A candidate whose state is missing is taken as not free.
  const bool atWar = !state || LegionWarAttribute::IsFighting(*state);
  const bool resting = state && LegionWarAttribute::IsFightingReset(*state);
  const bool free = state && !atWar && !resting;
  // Here the look depends on whether the state is 0, and a resting legion gets no countdown in its
  // button.
  if (Platform::IsAppStor()) {
    text.SetLabelText(Util::GetStringManager(state && *state == 0 ? "DeclareWar_InitItem_1"
                                                                  : "DeclareWar_InitItem_2"));
    button.SetColor(state && *state == 0 ? kButtonBlue : kButtonGrey);
  } else if (atWar) {
    text.SetLabelText(Util::GetStringManager("DeclareWar_InitItem_2"));
    button.SetColor(kButtonGrey);
  } else if (resting) {
    // The label is handed over with the legion's id in place of a fixed text.
    LegionWarAttribute::Instance().InitLableAndDeclareTime(candidate.id, text);
    button.SetColor(kButtonGrey);
  } else {
    text.SetLabelText(Util::GetStringManager("DeclareWar_InitItem_1"));
    button.SetColor(kButtonBlue);
  }
  // A legion that is at war, resting or without a state gets no handler here, so its button
  // declares nothing.
  if (free) BindClick(button, &DeclareWar::OnClickDeclare, candidate.id, candidate.name);
}

void DeclareWar::OnClickDeclare(int legionId, std::string name) {
  // The id goes on to OnConfirm, while the name serves the prompt alone.
  ShowPrompt(kConfirmDeclare, Callback(&DeclareWar::OnConfirm, legionId), name);
}

void DeclareWar::OnConfirm(PromptButton button, int legionId) {
  if (button != PromptButton::Confirm) return;
  GGameClientMessages::OnDeclareWar(legionId);
  OnClickClose();
}

}  // namespace drossmere
