/*
 * Lists the private partners afresh at each showing and hands the tapped one to Chat, which turns
 * to its private tab.
 */
#include "UI/CHAT/SelectPrivate.h"

#include "Config/Rows.h"
#include "Config/Screens.h"
#include "UI/CHAT/Chat.h"

namespace drossmere {

void SelectPrivate::OnStart() {
  m_Grid = Find<Grid>("Panel/Grid");
  m_Template = Find("Panel/Partner");
}

void SelectPrivate::OnShow() {
  FillGrid(m_Grid, m_Template, ChatAttribute::Instance().PrivateChatPlayers,
           [this](Object button, const PrivatePartnerInfo& partner) {
             button.FindChild<Label>("Label").SetLabelText(partner.PlayerName);
             BindClick(button, &SelectPrivate::OnClickPartner, partner);
           });
}

void SelectPrivate::OnClickPartner(const PrivatePartnerInfo& partner) {
  // Chat ignores the partner while it has no private tab; the tap then merely closes this list.
  Get<Chat>().ChangePrivatePlayer(partner.PlayerId, partner.PlayerName);
  OnClickClose();
}

}  // namespace drossmere
