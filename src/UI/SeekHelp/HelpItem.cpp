/*
 * Fills one row of the help window from a mate's request and sends the player's answer to it. Init
 * keeps the tab and the request, draws the progress and leaves the wording to the Show method for
 * that tab. A click on the button reads the same two fields to choose the message, then takes the
 * request off the host's list, refreshes the city's help button and hides the row. The conditions
 * that grey the coin and troop buttons are tested again at the click, because what the player
 * holds can change after the row is drawn.
 */
#include "UI/SeekHelp/HelpItem.h"

#include <string>
#include <string_view>
#include <utility>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "Config/Looks.h"
#include "host/GGameClientMessages.h"
#include "host/Text.h"
#include "host/stores/CorpsAttribute.h"
#include "host/tables/Buildings.h"
#include "host/tables/Techs.h"
#include "host/tables/Units.h"

namespace drossmere {

namespace {

/// A troop answer gives units that the player owns.
bool OwnsAskedCorps(const HelpRequestInfo& request) {
  // A request with no corps type has id 0 and is refused before the store is asked for a count.
  return request.corpId != 0 && CorpsAttribute::GetCorpsNumber(request.corpId) > 0;
}

// The level 1 row supplies the name, whatever level the request is about. Null for an unknown
// building.
const BuildingLevelRow* FirstLevelOf(int buildingId) {
  const BuildingRow* const building = TableManager::TableBuilding().GetElement(buildingId);
  return building ? TableManager::GetDataBaseByData(*building, 1) : nullptr;
}

}  // namespace

// Resets the very fields that Init sets, so it has to run before Init. Run afterwards, it would
// leave the row deaf to clicks.
void HelpItem::OnStart() {
  m_Tab = HelpTab::None;
  m_Request = nullptr;
  BindClick("Help", &HelpItem::OnClickHelp);
}

void HelpItem::Init(HelpTab tab, HelpRequestRef request) {
  if (!request) return;
  m_Tab = tab;
  m_Request = std::move(request);
  // Read through the member, because the parameter has just been moved from.
  const HelpRequestInfo& shown = *m_Request;
  Find<Label>("Num").SetLabelText(OutOf(shown.count, shown.maxCount));
  Find<Sprite>("Bar").SetFillAmount(Fraction(shown.count, shown.maxCount));
  switch (tab) {
    case HelpTab::Speed:
      return ShowSpeedUp(shown);
    case HelpTab::Money:
      return ShowMoney(shown);
    case HelpTab::Corps:
      return ShowCorps(shown);
    case HelpTab::None:
      return;
  }
}

// Types 1 and 2 concern a building, 3 a corps and 4 a tech. An unknown type or a missing table row
// returns before the label is touched, so the text stays as it was.
void HelpItem::ShowSpeedUp(const HelpRequestInfo& request) const {
  std::string_view key;
  std::string subject;
  switch (request.type) {
    case 1:
    case 2: {
      const BuildingLevelRow* const building = FirstLevelOf(request.tableId);
      if (!building) return;
      key = request.type == 1 ? "HelpItem_Init_1" : "HelpItem_Init_2";
      subject = building->Name;
      break;
    }
    case 3: {
      const CorpsRow* const corps = TableManager::TableCorps().GetElement(request.tableId);
      if (!corps) return;
      key = "HelpItem_Init_3";
      subject = corps->Name;
      break;
    }
    case 4: {
      // A tech shares the corps' sentence.
      const TechLevelRow* const tech = TableManager::TableTechInfo().GetElement(request.tableId);
      if (!tech) return;
      key = "HelpItem_Init_3";
      subject = tech->Name;
      break;
    }
    default:
      return;
  }
  Find<Label>("Text").SetLabelText(Localized(key, request.playerName, subject));
}

void HelpItem::ShowMoney(const HelpRequestInfo& request) const {
  const bool mayGive = HoldsCoinsToGive();
  const auto caption = Find<Label>("Help/Label");
  caption.SetLabelText(kCoinsPerAnswer);
  caption.SetColor(mayGive ? kWhite : kRed);
  Find("Help").SetColor(mayGive ? kButtonBlue : kHelpGrey);
  // A mate's own words replace the stock sentence and follow the name after a colon.
  Find<Label>("Text").SetLabelText(request.text.empty()
                                       ? Localized("HelpItem_Init_4", request.playerName)
                                       : Util::Format("{0}:{1}", request.playerName, request.text));
}

void HelpItem::ShowCorps(const HelpRequestInfo& request) const {
  // Coloured before the table lookup, so the button is right even when the corps has no row and
  // the text is left alone.
  Find("Help").SetColor(OwnsAskedCorps(request) ? kButtonBlue : kHelpGrey);
  const CorpsRow* const corps = TableManager::TableCorps().GetElement(request.corpId);
  if (!corps) return;
  Find<Label>("Text").SetLabelText(Localized("HelpItem_Init_5", request.playerName, corps->Name));
}

void HelpItem::OnClickHelp() {
  if (!m_Request) return;
  const HelpRequestInfo& request = *m_Request;
  DataSeekHelp& help = DataSeekHelp::Instance();
  switch (m_Tab) {
    case HelpTab::None:
      return;
    case HelpTab::Speed:
      GGameClientMessages::OnHelpPlayer(request.id);
      help.DelList(request.id);
      break;
    case HelpTab::Money:
      // Leaving here keeps the request and its row, so it can still be answered once the player
      // has the coins. The troop case works the same way.
      if (!HoldsCoinsToGive()) return;
      GGameClientMessages::OnHelpMoney(request.id, request.playerId);
      help.DelList_MoneyAssist(request.id);
      break;
    case HelpTab::Corps:
      if (!OwnsAskedCorps(request)) return;
      GGameClientMessages::OnHelpCorps(request.id, request.playerId, request.corpId);
      help.DelList_CorpsAssist(request.id);
      break;
  }
  // Reached only once an answer has been sent and the request is off its list.
  help.UpdateCitySeekHelpBtn();
  Hide();
}

void HelpItem::Hide() const {
  Root().SetActive(false);
  Root().GetParent().GetComponent<Grid>().Reposition();
}

}  // namespace drossmere
