/*
 * Shows the players the legion may invite and passes searches, refreshes and invitations on.
 * OnStart asks for a flush of the list; the candidates then given to Init rebuild the grid and
 * m_Rows together. UpdateOne later uses m_Rows to find the rows of one player without rebuilding
 * the grid. Init and UpdateOne both draw through Fill, so a row looks the same whichever way it
 * was reached.
 */
#include "UI/Legion/JoinCheck/LegionInvite.h"

#include <string>

#include "Config/Rows.h"
#include "Config/ScreenKeys.h"
#include "Config/Screens.h"
#include "UI/Legion/JoinCheck/InviteMail.h"
#include "host/GGameClientMessages.h"
#include "host/Util.h"

namespace drossmere {

void LegionInvite::OnStart() {
  m_Rows.clear();
  BindClick("Panel/Invite/Search/Button", &LegionInvite::OnClickSearch);
  BindClick("Panel/Invite/Refresh", &LegionInvite::OnClickRefresh);
  BindOpen("Panel/Invite/Notice", UI_NOTICEINVITE);
  GGameClientMessages::OnFlushInvite();
}

void LegionInvite::Init(std::span<const InviteCandidateInfo> candidates) {
  // The row callback below appends to m_Rows, so the entries of the former list must go first, or
  // UpdateOne would still fill rows of that list.
  m_Rows.clear();
  FillGrid(
      Find<Grid>("Panel/Invite/Scroll/Grid"), Find("Panel/Invite/Item"), candidates,
      [](const InviteCandidateInfo& candidate) { return std::to_string(candidate.playerId); },
      [this](Object row, const InviteCandidateInfo& candidate) {
        Fill(row, candidate);
        m_Rows.push_back({row, candidate.playerId});
      });
}

// Does not stop at the first match, so a player listed twice is redrawn in both rows. An id that
// is not shown changes nothing.
void LegionInvite::UpdateOne(const InviteCandidateInfo& candidate) {
  for (const ShownRow& shown : m_Rows) {
    if (shown.playerId == candidate.playerId) Fill(shown.row, candidate);
  }
}

void LegionInvite::Fill(Object row, const InviteCandidateInfo& candidate) {
  Util::SetFlag(row.FindChild<Sprite>("Flag"), candidate.nation);
  row.FindChild<Label>("Name").SetLabelText(candidate.name);
  row.FindChild<Label>("Level").SetLabel(candidate.level);
  row.FindChild<Label>("Power").SetLabel(candidate.fightVal);
  // Both ways at each fill, so that a player invited meanwhile cannot be invited again.
  const bool invited = candidate.type == InviteCandidateInfo::kInvited;
  row.FindChild("Invited").SetActive(invited);
  const Object invite = row.FindChild("Invite");
  invite.SetActive(!invited);
  if (invited) {
    LuaUIEventListener::onClick(invite, nullptr);
  } else {
    BindClick(invite, &LegionInvite::OnClickInvite, candidate.playerId);
  }
}

void LegionInvite::OnClickSearch() {
  const std::string text = Find<Input>("Panel/Invite/Search/Input").GetText();
  // An empty search box sends nothing and leaves the list as it stands.
  if (!text.empty()) GGameClientMessages::OnSelectInvitePlayer(text);
}

void LegionInvite::OnClickRefresh() { GGameClientMessages::OnFlushInvite(); }

void LegionInvite::OnClickInvite(std::int64_t playerId) { Open<InviteMail>().Init(playerId); }

}  // namespace drossmere
