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
  if (!m_Legions || !Root()) return;
  const auto grid = Find<Grid>("Panel/Scroll/Grid");
  const auto panel = Find<ScrollPanel>("Panel/Scroll");
  grid.ClearChildren();
  panel.ResetPosition();
  m_Rows.clear();
  for (const LegionListInfo& legion : *m_Legions) {
    auto row = AddRow<AddLegionItem>(grid, Find("Panel/Item"), std::to_string(legion.id));
    m_Rows.push_back({legion.id, row});
    row->Init(legion);
  }
  grid.Reposition();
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

void AddLegion::OnClickRefresh() { GGameClientMessages::AskLegionList(""); }

}  // namespace drossmere
