/*
 * Lists a box's coins for each star count, highlights the amount earned and asks for the box to be
 * opened. `Init` stores the row and paints the window, and `OnClickOpen` tests afresh whether the
 * box is reached.
 */
#include "UI/HeroPath/HeroPathReward.h"

#include <string_view>

#include "Config/Globals.h"
#include "UI/HeroPath/LadderRules.h"
#include "host/GGameClientMessages.h"
#include "host/stores/HeroPathAttribute.h"

namespace drossmere {

namespace {

constexpr PromptType kWinBattleFirst{600003};

constexpr std::string_view kEarnedColor = "00ff00";
constexpr std::string_view kPlainColor = "000000";

bool IsReached(const HeroPathRow& box) {
  return HeroPathAttribute::Instance().CurIndex >= box.index;
}

}  // namespace

void HeroPathReward::OnStart() {
  BindClick("Panel/Bg/Close", &HeroPathReward::OnClickClose);
  BindClick("Panel/Center/Button", &HeroPathReward::OnClickOpen);
}

void HeroPathReward::Init(const HeroPathRow& box) {
  m_TableData = &box;
  const int earned = HeroPathAttribute::Instance().GetStar(box.index);
  // With 2 stars earned the second label is highlighted; with 0 none is.
  for (int stars = 1; stars <= kLadderStars; ++stars) {
    Find<Label>(Join("Panel/Center/Grid/Label", stars))
        .SetLabel(stars == earned ? kEarnedColor : kPlainColor, BoxMoney(box.index, stars));
  }
  // The colour is only a hint: the button stays clickable and an early click is answered with a
  // prompt.
  Find("Panel/Center/Button/Sprite").SetColor(LadderButtonColor(IsReached(box)));
}

void HeroPathReward::OnClickOpen() {
  if (!m_TableData) return;
  if (!IsReached(*m_TableData)) {
    // The battle to win is the row just before the box, so a box at step 4 names row 3.
    const HeroPathRow* battle = TableManager::TableHeroPath().GetElement(m_TableData->index - 1);
    ShowPrompt(kWinBattleFirst, battle ? battle->name : "");
    return;
  }
  GGameClientMessages::HeroPathOpenBox(m_TableData->index);
  OnClickClose();
}

}  // namespace drossmere
