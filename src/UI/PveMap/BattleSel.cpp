/*
 * Offers two ways to fight. The left button requests the campaign's data and itself leaves this
 * window open; the right one opens the raid window, then closes this one.
 */
#include "UI/PveMap/BattleSel.h"

#include "Config/ScreenKeys.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataPveMap.h"

namespace drossmere {

void BattleSel::OnStart() {
  BindClick("Panel/Left/PveBtn", &BattleSel::OnClickPve);
  BindClick("Panel/Right/PvpBtn", &BattleSel::OnClickPvp);
  BindClick("Panel/BG/Close", &BattleSel::OnClickClose);
}

void BattleSel::OnClickPve() { GGameClientMessages::AskPveInstanceData(kHighestChapter); }

void BattleSel::OnClickPvp() {
  GameUI::openUI(UI_PVP);
  GameUI::closeUI(UI_BATTLESEL);
}

}  // namespace drossmere
