/*
 * Fills the inbox's three tabs from the host's stores and clears a tab's unread count when that
 * tab is selected. Rows are made in queued batches, a few each frame, and each batch works on its
 * own copy of the list. A refresh requested while the window is hidden only sets m_Changed, and
 * OnShow does the work later.
 */
#include "UI/Anchor/Anchor.h"

#include <string_view>

#include "UI/Anchor/AnchorItem.h"
#include "UI/Anchor/InboxRules.h"
#include "UI/Anchor/MailItem.h"
#include "host/LuaManager.h"
#include "host/Util.h"
#include "host/stores/AnchorAttribute.h"
#include "host/stores/MailAttribute.h"
#include "host/stores/ValueAttribute.h"

namespace drossmere {

namespace {

constexpr int kRowsPerFrame = 2;

struct Tab {
  std::string_view name;
  // Points to a member, not to a value, so the tabs can be constants and one loop can wire each to
  // its own count.
  BoundValue ValueAttribute::*unread;
};

constexpr Tab kAttacks{"Attack", &ValueAttribute::AtkValue};
constexpr Tab kDefences{"Defence", &ValueAttribute::DefValue};
constexpr Tab kMail{"Mail", &ValueAttribute::MailValue};

Checkbox TabBox(Object root, const Tab& tab) {
  return root.FindChild<Checkbox>(Join("Panel/Tabs/", tab.name));
}

Grid PageGrid(Object root, const Tab& tab) {
  return root.FindChild<Grid>(Join("Panel/Pages/", tab.name, "/Grid"));
}

/// Fills a report tab a few rows a frame, from the list as it is now.
void FillReports(Object root, const Tab& tab, std::string_view batch,
                 const std::vector<AnchorRef>& reports) {
  // Rows are made over later frames: 50 reports at two a frame take 25. The callback therefore
  // holds a copy of the list, since the store's own may change meanwhile and an index would then
  // miss its report.
  Util::InstantiateQueueItem(batch, reports.size(), root.FindChild("Panel/AnchorItem"),
                             kRowsPerFrame, PageGrid(root, tab),
                             [reports](Object row, std::size_t index) {
                               const AnchorRef& report = reports[index];
                               // A missing report still gets a row, which keeps its default name.
                               // Init is passed the null and blanks the row.
                               if (report) row.SetName(InboxRowName(report->id));
                               LuaManager::AddComponent<AnchorItem>(row)->Init(report);
                             });
}

}  // namespace

void Anchor::OnStart() {
  BindClick("Panel/Bg/Close", &Anchor::OnClickClose);
  ValueAttribute& values = ValueAttribute::Instance();
  for (const Tab& tab : {kAttacks, kDefences, kMail}) {
    const Checkbox box = TabBox(Root(), tab);
    box.OnChange(Callback(&Anchor::OnTabChanged, values.*tab.unread));
    Util::ValueAddLabel(values.*tab.unread, box.FindChild<Label>("Num/Label"));
    const Grid grid = PageGrid(Root(), tab);
    // Rows are named by InboxRowName, so sorting puts the newest first whatever order the lists
    // have.
    grid.SetSorted(true);
    grid.SetHideInactive(false);
  }
  // Cleared before the call, because Initialize sets it again if the window is still hidden.
  m_Changed = false;
  Initialize();
}

void Anchor::OnShow() {
  // Each showing starts on the attacks tab, whichever was open last.
  TabBox(Root(), kAttacks).SetChecked(true);
  if (m_Changed) Initialize();
}

void Anchor::Initialize() {
  if (!Root().GetActive()) {
    m_Changed = true;
    return;
  }
  m_Changed = false;

  const AnchorAttribute& anchors = AnchorAttribute::Instance();
  FillReports(Root(), kAttacks, "AnchorAtt", anchors.Anchors_Atk);
  FillReports(Root(), kDefences, "AnchorDef", anchors.Anchors_Def);
  const std::vector<MailRef> mails = MailAttribute::Instance().Mails;
  Util::InstantiateQueueItem("Mail", mails.size(), Find("Panel/MailItem"), kRowsPerFrame,
                             PageGrid(Root(), kMail), [mails](Object row, std::size_t index) {
                               const MailRef& mail = mails[index];
                               if (mail) row.SetName(InboxRowName(mail->mail_id));
                               LuaManager::AddComponent<MailItem>(row)->Init(mail);
                             });
}

void Anchor::OnTabChanged(bool checked, BoundValue unread) {
  // The tab being left reports a change too, and only the one being opened counts as read.
  if (!checked) return;
  unread.Set(0);
  ValueAttribute::Instance().UpdateAnchorValue();
}

}  // namespace drossmere
