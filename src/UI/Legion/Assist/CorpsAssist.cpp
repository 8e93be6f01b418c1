/*
 * Lists the corps types that may be asked for and sends the request for the chosen one. A click on
 * a row only stores its id in m_Selected; the Send button passes that id to the host and closes
 * the window.
 */
#include "UI/Legion/Assist/CorpsAssist.h"

#include <utility>
#include <vector>

#include "Config/Rows.h"
#include "host/GGameClientMessages.h"
#include "host/Text.h"
#include "host/Util.h"
#include "host/stores/BuildStore.h"
#include "host/stores/DataLegion.h"

namespace drossmere {

namespace {

constexpr int kRowsThatFit = 10;

}  // namespace

void CorpsAssist::OnStart() {
  BindClick("Panel/Bg/Close", &CorpsAssist::OnClickClose);
  BindClick("Panel/Send", &CorpsAssist::OnClickSend);
}

void CorpsAssist::OnShow() {
  // The choice does not outlive a showing: Send does nothing until a row is clicked again.
  m_Selected = 0;
  Init();
}

void CorpsAssist::Init() {
  const DataLegion& legion = DataLegion::Instance();
  Find<Label>("Panel/Count").SetLabel(legion.CorpsAssistNum, legion.GetMaxCorpsAssist());

  std::vector<std::pair<int, const CorpsRow*>> offered;
  for (const auto& [corpsId, corps] : BuildStore::CanMarkCorpsList()) {
    // Ids without a table row are dropped here, since naming and filling the rows both read
    // through the pointer.
    if (corps) offered.emplace_back(corpsId, corps);
  }
  const auto grid = Find<Grid>("Panel/Scroll/Grid");
  // The zeros in the row name make names compare in number order; as plain text, 10 would come
  // before 9.
  FillGrid(
      grid, Find("Panel/Item"), offered,
      [](const auto& entry) { return Join("Copy", ZeroPadded(entry.second->index, 10), "_"); },
      [this](Object row, const auto& entry) {
        const auto& [corpsId, corps] = entry;
        row.FindChild<Sprite>("Icon").SetSpriteName(corps->Image);
        row.FindChild<Label>("Name").SetLabelText(corps->Name);
        BindClick(row, &CorpsAssist::OnClickCorps, corpsId);
      });
  Util::ClosePanelSlide(kRowsThatFit, grid, Find<ScrollPanel>("Panel/Scroll"));
}

void CorpsAssist::OnClickCorps(int corpsId) { m_Selected = corpsId; }

void CorpsAssist::OnClickSend() {
  if (m_Selected == 0) return;
  GGameClientMessages::OnCorpsAssist(m_Selected);
  OnClickClose();
}

}  // namespace drossmere
