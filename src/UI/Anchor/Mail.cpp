/*
 * Shows a single mail and turns its buttons into requests to the server. Create looks the mail up
 * by id, fills the labels and the item grid, and decides which buttons appear. The click handlers
 * then act on the mail that Create kept, and close the window afterwards.
 */
#include "UI/Anchor/Mail.h"

#include "Config/DataLayout.h"
#include "Config/Screens.h"
#include "UI/Legion/LegionMail.h"
#include "host/GGameClientMessages.h"
#include "host/tables/Items.h"

namespace drossmere {

void Mail::OnStart() {
  m_Info = nullptr;
  BindClick("Panel/Bg/Close", &Mail::OnClickClose);
  BindClick("Panel/Take", &Mail::OnClickTake);
  BindClick("Panel/Accept", &Mail::OnClickAccept);
  BindClick("Panel/Reply", &Mail::OnClickReply);
}

void Mail::Create(std::int64_t mailId) {
  m_Info = MailAttribute::Instance().getMail(mailId);
  const auto grid = Find<Grid>("Panel/Items/Grid");
  // Cells of the previously shown mail go first, since a mail that brings nothing does not refill
  // the grid.
  grid.ClearChildren();
  const auto title = Find<Label>("Panel/Bg/Title");
  const auto body = Find<Label>("Panel/Body");
  const Object take = Find("Panel/Take");
  const Object accept = Find("Panel/Accept");
  const Object reply = Find("Panel/Reply");
  if (!m_Info) {
    title.SetLabelText("");
    body.SetLabelText("");
    for (const Object button : {take, accept, reply}) button.SetActive(false);
    return;
  }

  const MailInfo& mail = *m_Info;
  title.SetLabelText(mail.title);
  body.SetLabelText(mail.comment);
  const bool bringsItems = !mail.isRecv && !mail.items.empty();
  if (bringsItems) {
    DataLayout::SetByArrayData(grid, Find("Panel/Items/Item"), mail.items,
                               TableManager::TableItem(), &MailItemInfo::item_table_id,
                               &MailItemInfo::item_num);
  }
  take.SetActive(bringsItems);
  const bool isInvitation = mail.type == MailInfo::kLegionInvitation;
  // An invitation is answered with Accept, so Reply is left for other mails with a positive sender
  // id.
  reply.SetActive(mail.sender_id > 0 && !isInvitation);
  accept.SetActive(isInvitation);
}

void Mail::OnClickTake() {
  if (!m_Info) return;
  GGameClientMessages::GetMailItem(m_Info->mail_id);
  OnClickClose();
}

void Mail::OnClickAccept() {
  if (!m_Info) return;
  // The invitation is accepted by its sender's id, whereas taking items goes by mail id.
  GGameClientMessages::OnInviteAccept(m_Info->sender_id);
  OnClickClose();
}

void Mail::OnClickReply() {
  if (!m_Info) return;
  Open<LegionMail>().Init(m_Info->sender_id, m_Info->sender);
  OnClickClose();
}

}  // namespace drossmere
