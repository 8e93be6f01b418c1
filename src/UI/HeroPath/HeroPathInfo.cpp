/*
 * Fills the window from a battle row and the current enemy formation, then starts the fight or
 * sends the player to the hero list first. Nothing happens on an attack click until `Init` has
 * stored a row.
 */
#include "UI/HeroPath/HeroPathInfo.h"

#include "Config/Rows.h"
#include "Config/ScreenKeys.h"
#include "UI/HeroPath/LadderRules.h"
#include "host/GGameClientMessages.h"
#include "host/stores/HeroPathAttribute.h"

namespace drossmere {

namespace {

void ShowEnemy(Object cell, Int3 enemy) {
  const auto [baseId, level, count] = enemy;
  const CorpsRow* corps = FindCorpsAtLevel(baseId, level);
  if (!corps) return;
  cell.FindChild<Sprite>("IconCorp").SetSpriteName(corps->Image);
  cell.FindChild<Label>("Number").SetLabelText(count);
}

}  // namespace

void HeroPathInfo::OnStart() { BindClick("Panel/BtnGrid/Attack", &HeroPathInfo::OnClickAttack); }

void HeroPathInfo::Init(const HeroPathRow& battle) {
  // Only the address is kept, so the row must outlive this window.
  m_TableData = &battle;
  Find<Label>("Panel/Title").SetLabelText(battle.name);
  FillGrid(Find<Grid>("Panel/Grid"), Find("Panel/CopyItem"),
           HeroPathAttribute::Instance().GetFormation(), ShowEnemy);
}

void HeroPathInfo::OnClickAttack() {
  if (!m_TableData) return;
  // While `IsInvite` is false, the first battle opens the hero list and no attack is sent by this
  // click.
  if (m_TableData->index == 1 && !HeroPathAttribute::Instance().IsInvite) {
    GGameClientMessages::AskHeroList();
    GameUI::openUI(UI_HEROPATHLIST);
    return;
  }
  GGameClientMessages::HeroPathAttack(m_TableData->index);
}

}  // namespace drossmere
