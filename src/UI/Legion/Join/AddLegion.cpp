/*
 * Shows a list of legions and asks the host for others, by search text or by refresh. A list is
 * first kept by SetLegionList and turned into rows by InitAddLegion, so it can arrive before the
 * window exists. m_Rows ties each legion id to its row, which lets UpdateLegionList refill a row
 * without a rebuild.
 */
#include "UI/Legion/Join/AddLegion.h"

#include <string>

#include "Config/Rows.h"
#include "Config/ScreenKeys.h"
#include "UI/Legion/Join/AddLegionItem.h"
#include "host/GGameClientMessages.h"
#include "host/Util.h"

namespace drossmere {

namespace {

constexpr int kRowsThatFit = 5;

}  // namespace

void AddLegion::OnStart() {
  m_Rows.clear();
  BindClick("Panel/Bg/Close", &AddLegion::OnClickClose);
  BindClick("Panel/Search/Button", &AddLegion::OnClickSearch);
  BindClick("Panel/Refresh", &AddLegion::OnClickRefresh);
  BindOpen("Panel/Create", UI_CREATELEGION);
}

void AddLegion::SetLegionList(std::span<const LegionListInfo> legions) {
  m_Legions.emplace(legions.begin(), legions.end());
}

void AddLegion::InitAddLegion() {
  // No list yet differs from an empty one: an empty list goes on and leaves the grid without rows.
  if (!m_Legions || !Root()) return;
  const auto grid = Find<Grid>("Panel/Scroll/Grid");
  const auto panel = Find<ScrollPanel>("Panel/Scroll");
  panel.ResetPosition();
  m_Rows.clear();
  FillGrid(
      grid, Find("Panel/Item"), *m_Legions,
      [](const LegionListInfo& legion) { return std::to_string(legion.id); },
      [this](Object row, const LegionListInfo& legion) {
        const auto item = LuaManager::AddComponent<AddLegionItem>(row);
        m_Rows.push_back({legion.id, item});
        item->Init(legion);
      });
  Util::ClosePanelSlide(kRowsThatFit, grid, panel);
}

void AddLegion::UpdateLegionList(const LegionListInfo& legion) {
  for (const ShownRow& shown : m_Rows) {
    if (shown.legionId == legion.id) shown.row->Init(legion);
  }
}

void AddLegion::OnClickSearch() {
  GGameClientMessages::AskLegionList(Find<Input>("Panel/Search/Input").GetText());
}

// The same request as a search, with an empty text.
void AddLegion::OnClickRefresh() { GGameClientMessages::AskLegionList(""); }

}  // namespace drossmere
