/*
 * Offers the troops listed in `RecruitCorps` and sends the player's pick. A click on a cell stores
 * its base id in `m_TableId`; the confirm button reads that field, sends the request and closes
 * the window.
 */
#include "UI/HeroPath/HeroPathCorps.h"

#include "Config/Rows.h"
#include "UI/HeroPath/LadderRules.h"
#include "host/GGameClientMessages.h"

namespace drossmere {

void HeroPathCorps::OnStart() {
  m_TableId = 0;
  BindClick("Panel/Center/Button", &HeroPathCorps::OnClickConfirm);
  FillGrid(Find<Grid>("Panel/Center/Grid"), Find("Panel/Center/CopyItem"),
           HeroPathAttribute::Instance().RecruitCorps,
           [this](Object cell, const HeroPathRecruitInfo& offer) { ShowOffer(cell, offer); });
}

void HeroPathCorps::ShowOffer(Object cell, const HeroPathRecruitInfo& offer) {
  const CorpsRow* corps = FindCorpsAtLevel(offer.tableId, offer.level);
  // A cell whose corps row is missing gets no picture, count or click handler, so it can't be
  // chosen.
  if (!corps) return;
  cell.FindChild<Sprite>("Icon").SetSpriteName(corps->Image);
  cell.FindChild<Label>("Label").SetLabelText(offer.num);
  BindClick(cell, &HeroPathCorps::OnClickItem, cell, offer.tableId);
}

void HeroPathCorps::OnClickItem(Object cell, int baseId) {
  m_TableId = baseId;
  // The cells' marks form a radio group, so this also clears the earlier choice.
  cell.FindOptional<Checkbox>("Chosen").SetChecked(true);
}

void HeroPathCorps::OnClickConfirm() {
  // Without a choice the click does nothing and the window stays open.
  if (m_TableId == 0) return;
  GGameClientMessages::RecruitCorps(m_TableId);
  OnClickClose();
}

}  // namespace drossmere
