/*
 * Shows the player's VIP standing and the rights of each level, and sells VIP time.
 * UpdatePlayerInfo draws the player's own level and points, while ShowLevel draws whichever level
 * is being browsed and keeps it in m_Level. The answer to a purchase arrives through
 * UpdatePlayerInfo and so leaves the browsed level alone.
 */
#include "UI/UI_VIP/Vip.h"

#include <algorithm>
#include <string_view>

#include "Config/Amounts.h"
#include "Config/Screens.h"
#include "UI/BuildShop/BuildShop.h"
#include "host/GGameClientMessages.h"
#include "host/QFGame.h"
#include "host/TABLE.h"
#include "host/Text.h"
#include "host/stores/PlayerInfo.h"
#include "host/tables/Growth.h"

namespace drossmere {

namespace {

constexpr std::string_view kTopLevel = "MAX";

}  // namespace

void Vip::OnStart() {
  BindClick("Panel/Rights/Left", &Vip::OnClickLeft);
  BindClick("Panel/Rights/Right", &Vip::OnClickRight);
  BindClick("Panel/Buy", &Vip::OnClickBuy);
  BindClick("Panel/Bg/Close", &Vip::OnClickClose);
  UpdatePlayerInfo();
  ShowOwnLevel();
}

void Vip::OnShow() { ShowOwnLevel(); }

void Vip::UpdatePlayerInfo() {
  const PlayerInfo& player = PlayerInfo::Instance();
  Find<Label>("Panel/Level").SetLabel(player.VipLevel);
  const auto bar = Find<Slider>("Panel/Points");
  const auto points = Find<Label>("Panel/Points/Label");
  const auto daily = Find<Label>("Panel/Daily");
  const VipRow* const row = player.VipData();
  // An invalid Exp marks the top level. A missing row does not count as one: it falls through to
  // the plain numbers, with 0 for the day.
  if (row && TABLE::IsInvalidInt32(row->Exp)) {
    bar.SetValue(0);
    points.SetLabelText(kTopLevel);
    daily.SetLabel(0);
    return;
  }
  bar.SetValue(Fraction(player.CurVipExp, player.MaxVipExp));
  points.SetLabel(player.CurVipExp, player.MaxVipExp);
  daily.SetLabel(row ? row->DayExp : 0);
}

// A player at level 0 is shown the rights of level 1.
void Vip::ShowOwnLevel() { ShowLevel(std::max(PlayerInfo::Instance().VipLevel, 1)); }

void Vip::ShowLevel(int level) {
  const VipRow* const row = TableManager::TableVip().GetElement(level);
  // Leaves before m_Level changes, which is what stops OnClickRight at the last level: the step
  // beyond finds no row and the page stays.
  if (!row) return;
  m_Level = level;
  Find<Label>("Panel/Rights/Level").SetLabel(level);
  Find<Label>("Panel/Rights/Text")
      .SetLabelText(
          Util::Format("{0}\n{1}\n{2}\n", row->Describe1, row->Describe2, row->Describe3));
}

void Vip::OnClickLeft() {
  if (m_Level > 1) ShowLevel(m_Level - 1);
}

void Vip::OnClickRight() { ShowLevel(m_Level + 1); }

void Vip::OnClickBuy() {
  GameUI::openUI(UI_SHOP);
  QFGame::MainLooper(1, [] { Get<BuildShop>().OnOpenRecharge(); });
}

void VipBuy::OnStart() {
  BindClick("Panel/Buy", &VipBuy::OnClickBuy);
  BindClick("Panel/Cancel", &VipBuy::OnClickClose);
  BindClick("Panel/Bg/Close", &VipBuy::OnClickClose);
}

void VipBuy::OnClickBuy() {
  constexpr std::string_view kPeriods[]{"Panel/Day1", "Panel/Day7", "Panel/Day30"};
  // The index is also the period code sent, so the paths must stay in the order 1, 7 and 30 days.
  // With no box checked the window closes without a request.
  for (int code = 0; code < 3; ++code) {
    if (Find<Checkbox>(kPeriods[code]).IsChecked()) {
      GGameClientMessages::OpenVip(code);
      break;
    }
  }
  OnClickClose();
}

}  // namespace drossmere
