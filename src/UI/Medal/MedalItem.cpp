/*
 * Drives one card in two roles, a hero's medal or a stack of feed items, and m_bState tells which,
 * since both share the same fields and layout. Init or InitMaterial fills the card, and the
 * handler given to SetClick then receives its taps. A tap on a locked medal opens MedalOpen
 * instead. UpdateLevel, UpdateOpen and UpdateMoneyColor read the stores and tables again, so the
 * card itself keeps no copy of level or price.
 */
#include "UI/Medal/MedalItem.h"

#include "Config/Screens.h"
#include "UI/Medal/MedalCards.h"
#include "UI/Medal/MedalInfo.h"
#include "UI/Medal/MedalOpen.h"
#include "host/TABLE.h"
#include "host/Util.h"
#include "host/stores/DataHero.h"
#include "host/stores/PlayerInfo.h"
#include "host/tables/Items.h"

namespace drossmere {

namespace {

constexpr std::string_view kMaterialMark = "2";

std::string LevelText(int level) { return Join("Lv:", level); }

}  // namespace

void MedalItem::OnStart() {
  DimCardShadow(Root());
  BindClick(Root(), &MedalItem::OnClickSelf);
  if (const Object remove = Root().FindOptional("DelBtn")) {
    BindClick(remove, &MedalItem::OnClickDel);
  }
}

void MedalItem::Init(int heroTableId, int medalId, int level, int grade, bool owned) {
  m_HeroId = heroTableId;
  m_TableId = medalId;
  // A card can be filled again, so role and lock are reset before the table lookup can return
  // early.
  m_bState = false;
  m_State = Lock::Open;
  const MedalAttributeRow* const medal = TableManager::TableMedalAttribute().GetElement(medalId);
  if (!medal) return;

  ShowCardFace(Root(), CardName(medal->Quality, medal->name), medal->Image, medal->Quality,
               medal->CardColor);
  Find<Label>("Lv").SetLabelText(LevelText(level));
  ShowCardStars(Root(), Util::GetStringByStar(grade));
  const bool levelTooLow = PlayerInfo::Instance().Level < medal->openLev;
  // An owned medal gets no lock; otherwise a level not reached or a set price is enough for one.
  if (!owned && (levelTooLow || !TABLE::IsInvalid(medal->OpenNeedMoney))) ShowLock(*medal);
}

void MedalItem::ShowLock(const MedalAttributeRow& medal) {
  Find("Lock").SetActive(true);
  const auto level = Find<Label>("Lock/Lv");
  level.SetLabelText(LevelText(medal.openLev));
  const bool levelTooLow = PlayerInfo::Instance().Level < medal.openLev;
  level.SetColor(levelTooLow ? kRed : kWhite);
  // Level outranks price: with openLev 30 and a player at 20 the state stays Level, though a price
  // is still drawn.
  if (levelTooLow) m_State = Lock::Level;

  const bool hasPrice = !TABLE::IsInvalid(medal.OpenNeedMoney);
  Find("Lock/Money").SetActive(hasPrice);
  Find("Lock/Icon").SetActive(hasPrice);
  if (!hasPrice) return;
  ShowPrice(medal);
  if (m_State != Lock::Level) m_State = Lock::Price;
}

void MedalItem::ShowPrice(const MedalAttributeRow& medal) {
  const auto [currency, amount] = medal.OpenNeedMoney;
  const auto money = Find<Label>("Lock/Money");
  money.SetLabelText(amount);
  money.SetColor(Util::GetNeedColorValue(currency, amount));
  Find<Sprite>("Lock/Icon").SetSpriteName(TableManager::GetItemImageString(currency));
}

void MedalItem::InitMaterial(int tableId, int itemId, int number) {
  m_HeroId = 0;
  m_TableId = tableId;
  m_ItemId = itemId;
  m_MaxNum = number;
  m_useNum = 0;
  m_bState = true;
  m_State = Lock::Open;
  const ItemRow* const item = TableManager::TableItem().GetElement(tableId);
  if (!item) return;

  const std::string name = Join("[", Util::getColorByItemQuality(item->Quality), "]", item->Name,
                                "\nExp ", item->exp, "[-]");
  ShowCardFace(Root(), name, item->Image, item->Quality, item->CardColor);
  Find<Label>("Lv").SetLabelText(number);
  ShowCardStars(Root(), kMaterialMark);
}

void MedalItem::OnClickSelf() {
  // Each role has its own handler, and without it the card ignores taps, even when it is locked.
  if (m_bState ? !m_OnMaterial : !m_OnMedal) return;
  if (m_State != Lock::Open) {
    Open<MedalOpen>().Init(m_HeroId, m_TableId);
    return;
  }
  if (!m_bState) return m_OnMedal(m_TableId);

  // Choosing stops at the stack size, or once MedalInfo reports that the feed chosen so far
  // reaches the top.
  if (m_useNum == m_MaxNum || Get<MedalInfo>().IsMax()) return;
  // Counted before the callback, so the handler gets the new total: a first tap reports 1.
  ++m_useNum;
  UpdateUse();
  m_OnMaterial(m_TableId, true, m_useNum, m_ItemId);
}

void MedalItem::OnClickDel() {
  if (m_useNum == 0 || !m_OnMaterial) return;
  --m_useNum;
  UpdateUse();
  m_OnMaterial(m_TableId, false, m_useNum, m_ItemId);
}

void MedalItem::UpdateUse() {
  const auto count = Find<Label>("Lv");
  // With 3 of 7 chosen the label reads 3/7; with none it goes back to a plain 7 and the remove
  // button hides.
  if (m_useNum > 0) {
    count.SetLabelText(Join(m_useNum, "/", m_MaxNum));
  } else {
    count.SetLabelText(m_MaxNum);
  }
  Find("DelBtn").SetActive(m_useNum > 0);
}

void MedalItem::UpdateLevel() {
  const HeroRef hero = DataHero::Instance().GetHeroByTableId(m_HeroId);
  const MedalRef medal = hero ? hero->GetMedalInfo(m_TableId) : nullptr;
  if (!medal) return;
  Find<Label>("Lv").SetLabelText(LevelText(medal->Level));
  ShowCardStars(Root(), Util::GetStringByStar(medal->StarLv));
}

void MedalItem::UpdateOpen() {
  const HeroRef hero = DataHero::Instance().GetHeroByTableId(m_HeroId);
  if (!hero || !hero->GetMedalInfo(m_TableId)) return;
  m_State = Lock::Open;
  Find("Lock").SetActive(false);
}

void MedalItem::UpdateMoneyColor() {
  const MedalAttributeRow* const medal =
      m_TableId > 0 ? TableManager::TableMedalAttribute().GetElement(m_TableId) : nullptr;
  if (!medal) return;
  // The price is redrawn even under a hidden lock, and MedalOpen is refreshed too because it shows
  // a price of its own.
  if (!TABLE::IsInvalid(medal->OpenNeedMoney)) ShowPrice(*medal);
  Get<MedalOpen>().UpdateNeed();
}

}  // namespace drossmere
