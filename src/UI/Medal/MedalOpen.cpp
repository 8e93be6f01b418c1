/*
 * Shows a locked medal at its first level and star, and carries its purchase from the tap to the
 * outgoing message. The path is OnClickOpen, the prompt, OnConfirm, Buy and Send, with the hero
 * and medal ids passed along as arguments instead of being read again from the members. Init names
 * the medal, and UpdateNeed can be repeated on its own to recolour the price.
 */
#include "UI/Medal/MedalOpen.h"

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "Config/ScreenKeys.h"
#include "UI/Medal/MedalRules.h"
#include "host/GGameClientMessages.h"
#include "host/LuaManager.h"
#include "host/QFGame.h"
#include "host/TABLE.h"
#include "host/Util.h"
#include "host/stores/DataHero.h"
#include "host/stores/PlayerInfo.h"
#include "host/tables/Items.h"

namespace drossmere {

namespace {

constexpr PromptType kLevelTooLow{110100};
constexpr PromptType kConfirmUnlock{10003};

const MedalAttributeRow* HeadRow(int medalId) {
  return TableManager::TableMedalAttribute().GetElement(medalId);
}

}  // namespace

void MedalOpen::OnStart() {
  m_HeroId = 0;
  m_TableId = 0;
  m_ItemScript = nullptr;
  BindClick("Panel/Close", &MedalOpen::OnClickClose);
  BindClick("Panel/Open", &MedalOpen::OnClickOpen);
}

void MedalOpen::Init(int heroTableId, int medalId) {
  m_HeroId = heroTableId;
  m_TableId = medalId;
  const MedalAttributeRow* const medal = HeadRow(medalId);
  if (!medal) return;

  Find<Label>("Panel/Quality")
      .SetLabelText(Join("[", Util::getColorByItemQuality(medal->Quality), "]",
                         Util::getNameByItemQuality(medal->Quality)));
  Find<Label>("Panel/Attr").SetLabelText(Util::GetMedalAttr(medalId, 1, heroTableId));
  Find<Label>("Panel/Level").SetLabel(medal->openLev);
  UpdateNeed();
  // Growth is that of star 1 of the medal's kind, or 0.0 when that star has no row.
  const MedalStarRow* const star = TableManager::GetMedalStarData(MedalKind(medalId), 1);
  Find<Label>("Panel/Growth").SetLabel(GrowthText(star ? star->growing : 0));
  Find<Label>("Panel/Title").SetLabelText(medal->name);

  // The card component is added on the first Init and refilled by later ones.
  if (!m_ItemScript) m_ItemScript = LuaManager::AddComponent<MedalItem>(Find("Panel/Card"));
  // Passed as owned, so that the preview draws no lock of its own.
  m_ItemScript->Init(heroTableId, medalId, 1, 1, true);
}

void MedalOpen::UpdateNeed() {
  // OnStart leaves the id at 0, and a currency change can call this before Init has named a medal.
  const MedalAttributeRow* const medal = m_TableId ? HeadRow(m_TableId) : nullptr;
  if (!medal) return;
  // A medal that only waits for a level has no price to show.
  const bool hasPrice = !TABLE::IsInvalid(medal->OpenNeedMoney);
  Find("Panel/Price").SetActive(hasPrice);
  if (!hasPrice) return;
  const auto [currency, amount] = medal->OpenNeedMoney;
  Find<Sprite>("Panel/Price/Icon").SetSpriteName(TableManager::GetItemImageString(currency));
  Find<Label>("Panel/Price/Money").SetLabelText(Join(Util::GetNeedColor(currency, amount), amount));
}

void MedalOpen::OnClickOpen() {
  const MedalAttributeRow* const medal = HeadRow(m_TableId);
  if (!medal) return;
  if (PlayerInfo::Instance().Level < medal->openLev)
    return ShowPrompt(kLevelTooLow, medal->openLev);
  if (TABLE::IsInvalid(medal->OpenNeedMoney)) return;

  const auto [currency, amount] = medal->OpenNeedMoney;
  const ItemRow* const money = TableManager::TableItem().GetElement(currency);
  // The ids are bound now, so a later Init for another medal cannot redirect this answer.
  ShowPrompt(kConfirmUnlock, Callback(&MedalOpen::OnConfirm, m_HeroId, m_TableId), amount,
             money ? money->Name : "", medal->name);
}

void MedalOpen::OnConfirm(PromptButton button, int heroTableId, int medalId) {
  if (button != PromptButton::Confirm) return;
  QFGame::MainLooper(1, Callback(&MedalOpen::Buy, heroTableId, medalId));
}

void MedalOpen::Buy(int heroTableId, int medalId) {
  const MedalAttributeRow* const medal = HeadRow(medalId);
  if (!medal) return;
  // On a failed check nothing is sent here; Send is left with Util as the check's callback, bound
  // to the same ids.
  if (!Util::CheckItem(medal->OpenNeedMoney)) {
    return Util::SetCheckCallBack(Callback(&MedalOpen::Send, heroTableId, medalId));
  }
  Send(heroTableId, medalId);
}

void MedalOpen::Send(int heroTableId, int medalId) {
  if (const HeroRef hero = DataHero::Instance().GetHeroByTableId(heroTableId)) {
    // The message takes the hero's HeroId, not the table id used elsewhere here; if the hero is
    // not found nothing is sent, but the window still closes.
    GGameClientMessages::OnBuyMedal(hero->HeroId, medalId);
  }
  GameUI::closeUI(UI_MEDALOPEN);
}

}  // namespace drossmere
