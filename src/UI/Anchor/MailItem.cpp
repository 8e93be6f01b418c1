/*
 * Fills one inbox row from a mail record and handles its open and delete buttons. Init keeps the
 * record, which the handlers read later, and lists the attachments still to be taken. Opening
 * passes only the mail's id to Mail, which looks the record up again.
 */
#include "UI/Anchor/MailItem.h"

#include <utility>
#include <vector>

#include "Config/Rows.h"
#include "Config/Screens.h"
#include "UI/Anchor/Mail.h"
#include "host/GGameClientMessages.h"
#include "host/TimeUtil.h"
#include "host/tables/Items.h"

namespace drossmere {

void MailItem::OnStart() {
  BindClick("Open", &MailItem::OnClickOpen);
  BindClick("Delete", &MailItem::OnClickDelete);
}

void MailItem::Init(MailRef mail) {
  m_Info = std::move(mail);
  // A null record ends here, before anything dereferences it; Empty also switches the buttons off.
  if (!m_Info) return Empty();
  const MailInfo& info = *m_Info;
  Find<Label>("Title").SetLabelText(info.title);
  Find<Label>("Sender").SetLabel(info.sender);
  Find<Label>("Time").SetLabel(TimeUtil::GetDateString(info.expire_time));
  Find("Unread").SetActive(!info.isRead);

  // Taken attachments, and those of unknown items, take no cell.
  std::vector<std::pair<const ItemRow*, int>> attachments;
  for (const MailItemInfo& attachment : info.items) {
    const ItemRow* row = TableManager::TableItem().GetElement(attachment.item_table_id);
    if (row && !info.isRecv) attachments.emplace_back(row, attachment.item_num);
  }
  // Only pairs with a non-null row reach this lambda, so it reads the image without a test.
  FillGrid(Find<Grid>("Items"), Find("Item"), attachments, [](Object cell, const auto& attachment) {
    const auto& [row, number] = attachment;
    cell.FindChild<Sprite>("Icon").SetSpriteName(row->Image);
    cell.FindChild<Label>("Number").SetLabelText(number);
  });
}

// A row whose record is missing shows neither its templates nor its buttons.
void MailItem::Empty() {
  Find<Label>("Sender").SetLabelText("");
  Find<Label>("Time").SetLabelText("");
  for (const char* const part : {"Unread", "Open", "Delete"}) Find(part).SetActive(false);
}

void MailItem::OnClickOpen() {
  if (!m_Info) return;
  // Reported only for a mail still marked unread, so reopening a read one sends no message.
  if (!m_Info->isRead) GGameClientMessages::ReadMail(m_Info->mail_id);
  Open<Mail>().Create(m_Info->mail_id);
}

void MailItem::OnClickDelete() {
  if (m_Info) GGameClientMessages::DeleteMail(m_Info->mail_id);
}

}  // namespace drossmere
