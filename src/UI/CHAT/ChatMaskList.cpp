/*
 * Lists the blocked players afresh at each showing and lets each row lift its own block. The list
 * fills the rows, and a row calls back to Refresh once it has removed itself.
 */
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
  FillGrid(m_Grid, m_Template, std::vector(ChatAttribute::Instance().MaskPlayers),
           [](Object row, const MaskPlayerInfo& entry) {
             LuaManager::AddComponent<ChatMaskListItem>(row)->SetInfo(entry);
           });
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
  // The id is read before the row is destroyed, and the row is gone before Refresh, so the grid
  // closes the gap.
  GGameClientMessages::CancelMaskPlayer(m_Info.playerId);
  Root().DestroyImmediate();
  Get<ChatMaskList>().Refresh();
}

}  // namespace drossmere
