/*
 * Lists the applicants to the legion and sends the decisions on them to the host. A click on the
 * tab asks for the list, and Init builds the rows from it. m_Rows pairs each player id with its
 * row, so that a decision made in a LegionCheckItem can take that one row away through UpdateShow.
 * Deciding on everyone, or switching approval, closes the window instead.
 */
#include "UI/Legion/JoinCheck/LegionCheck.h"

#include <algorithm>
#include <string>

#include "Config/Rows.h"
#include "Config/Screens.h"
#include "UI/Legion/JoinCheck/LegionCheckItem.h"
#include "UI/Legion/LegionPosts.h"
#include "UI/Legion/MemberList/LegionPeoples.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataLegion.h"

namespace drossmere {

namespace {

/// 0 passes or turns down every applicant.
constexpr std::int64_t kEveryApplicant = 0;

}  // namespace

void LegionCheck::OnStart() {
  m_Rows.clear();
  Find<Checkbox>("Panel/Check/Verify").SetChecked(DataLegion::Instance().Validate == 1);
  BindClick("Panel/Bg/Close", &LegionCheck::OnClickClose);
  BindClick("Panel/Tabs/Check", &LegionCheck::OnClickTab);
  BindClick("Panel/Check/Verify", &LegionCheck::OnClickVerify);
  BindClick("Panel/Check/PassAll", &LegionCheck::OnClickPassAll);
  BindClick("Panel/Check/RejectAll", &LegionCheck::OnClickRejectAll);
}

void LegionCheck::OnShow() {
  Find("Panel/Tabs/Check/Red").SetActive(DataLegion::Instance().Ask);
  const auto invitations = Find<Checkbox>("Panel/Tabs/Invite");
  // Each showing starts on the invitations tab, so the applications are asked for only when their
  // tab is clicked.
  if (!invitations.IsChecked()) invitations.SetChecked(true);
}

void LegionCheck::OnClickTab() {
  GGameClientMessages::AskCheckList();
  // This hides only the mark; the Ask flag behind it is cleared in Init, once a list is there.
  Find("Panel/Tabs/Check/Red").SetActive(false);
}

void LegionCheck::Init(std::span<const LegionApplicantInfo> applicants) {
  DataLegion::Instance().Ask = false;
  const auto grid = Find<Grid>("Panel/Check/Scroll/Grid");
  grid.ClearChildren();
  Find<ScrollPanel>("Panel/Check/Scroll").ResetPosition();
  // Emptied together with the grid, since the old entries refer to rows that are gone.
  m_Rows.clear();
  for (const LegionApplicantInfo& applicant : applicants) {
    const Object row = AddRow(grid, Find("Panel/Check/Item"), std::to_string(applicant.playerId));
    LuaManager::AddComponent<LegionCheckItem>(row)->Init(applicant);
    m_Rows.push_back({applicant.playerId, row});
  }
  grid.Reposition();
  Get<LegionPeoples>().UpdateApplication();
}

void LegionCheck::UpdateShow(std::int64_t playerId) {
  const auto shown = std::ranges::find(m_Rows, playerId, &ShownRow::playerId);
  // An id without a row is ignored, as when that applicant was already removed.
  if (shown == m_Rows.end()) return;
  // Destroyed at once, so that the Reposition below closes the gap and does not lay out the old
  // row.
  shown->row.DestroyImmediate();
  m_Rows.erase(shown);
  Find<Grid>("Panel/Check/Scroll/Grid").Reposition();
}

void LegionCheck::OnClickPassAll() {
  if (!ManagesLegion(OwnPost())) return;
  GGameClientMessages::LegionCheckYes(kEveryApplicant);
  OnClickClose();
}

void LegionCheck::OnClickRejectAll() {
  if (!ManagesLegion(OwnPost())) return;
  GGameClientMessages::LegionCheckNo(kEveryApplicant);
  OnClickClose();
}

void LegionCheck::OnClickVerify() {
  if (!ManagesLegion(OwnPost())) return;
  // Asks for the opposite of the present state: 0 sends 1, anything else sends 0. The stored value
  // is not changed here.
  GGameClientMessages::SetVerifyState(DataLegion::Instance().Validate == 0 ? 1 : 0);
  OnClickClose();
}

}  // namespace drossmere
