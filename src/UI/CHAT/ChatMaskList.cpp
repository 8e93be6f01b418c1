#include "UI/CHAT/ChatMaskList.h"

#include <vector>

#include "Config/Rows.h"
#include "Config/Screens.h"
#include "host/GGameClientMessages.h"
#include "host/tables/Progress.h"

namespace drossmere {

void ChatMaskList::OnStart() {
  m_Grid = Find<Grid>("Panel/Scroll/Grid");
  m_Template = Find("Panel/Item");
  BindClick("Panel/Close", &ChatMaskList::OnClickClose);
}

void ChatMaskList::OnShow() {
  m_Grid.ClearChildren();
  for (const MaskPlayerInfo& entry : std::vector(ChatAttribute::Instance().MaskPlayers)) {
    AddRow<ChatMaskListItem>(m_Grid, m_Template)->SetInfo(entry);
  }
  m_Grid.Reposition();
}

void ChatMaskList::Refresh() { m_Grid.Reposition(); }

void ChatMaskListItem::SetInfo(const MaskPlayerInfo& entry) {
  m_Info = entry;
  Find<Label>("Name").SetLabelText(entry.name);
  Find<Label>("Level").SetLabel(entry.level);
  Util::SetRankIconByFeat(Find<Sprite>("RankIcon"), entry.feat);
  BindClick("Button", &ChatMaskListItem::OnClickUnblock);
}

void ChatMaskListItem::OnClickUnblock() {
  GGameClientMessages::CancelMaskPlayer(m_Info.playerId);
  Root().DestroyImmediate();
  Get<ChatMaskList>().Refresh();
}

}  // namespace drossmere
