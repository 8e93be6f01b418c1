/*
 * Shows a lottery's prices, sends draws and deals the items they bring as flipping cards.
 * UpdateBtnMoney sets the lottery that the buttons act on, so it has to come before their clicks.
 * A click only sends a request; Init takes the result and starts the chain of Deal, DealCard,
 * OnDealt, OnHalfFlipped, OnFlipped and EndDraw. The chain's timers and tweens are tied to m_Draw,
 * and m_Anim keeps the window from being closed by a click until the chain ends.
 */
#include "UI/LuckyDraw/LuckyDrawAnim.h"

#include <algorithm>

#include "Config/Globals.h"
#include "Config/Rows.h"
#include "Config/Screens.h"
#include "UI/LuckyDraw/LuckyDrawInfo.h"
#include "UI/Medal/MedalCards.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/ResourceManager.h"
#include "host/SoundManager.h"
#include "host/Tween.h"
#include "host/stores/LuckDrawAttribute.h"
#include "host/tables/Items.h"

namespace drossmere {

namespace {

/// The window is not told how many free draws were used, and takes them all as used.
constexpr int kFreeDrawsUsed = 100;
constexpr std::size_t kMostCards = 10;
// The lowest quality whose card gets the effect in EndDraw.
constexpr int kEffectQuality = 3;

constexpr double kEffectSeconds = 1.7;
constexpr double kFirstCardSeconds = 0.1;
constexpr double kNextCardSeconds = 0.2;
constexpr double kMoveSeconds = 0.1;
constexpr double kGrowSeconds = 0.2;
constexpr double kFlipSeconds = 0.2;
constexpr double kFlipBackSeconds = 0.1;
constexpr double kTenCardScale = 0.6;
constexpr Vector3 kDealFrom{0, -150, 0};
constexpr int kCardsInRow = 5;

constexpr std::string_view kDealSound = "Art/Sound/medal_open";
constexpr std::string_view kCardEffect = "Art/Model/UI_Effects/chouka";
constexpr double kEffectScale = 125;
constexpr Vector3 kEffectPosition{0, -12, 0};
constexpr Color kEffectTint{225 / 255.0, 140 / 255.0, 1, 1};

/// Ten cards lie in two rows of five, left to right and the top row first.
Vector3 PlaceOfCard(std::size_t n) {
  // n counts from 1: card 1 lies at (-326, 180), card 5 at (314, 180) and card 6, the first of the
  // second row, at (-326, -40).
  const auto index = static_cast<int>(n - 1);
  return {-326 + 160 * (index % kCardsInRow), 180 - 220 * (index / kCardsInRow)};
}

}  // namespace

void LuckyDrawAnim::OnStart() {
  m_Anim = false;
  m_Effects.clear();
  m_Result = Find("Panel/Result");
  m_Card = Find("Panel/Card");
  m_Time = Find<Label>("Panel/One/Time");
  BindClick("Panel/One", &LuckyDrawAnim::OnClickOne);
  BindClick("Panel/Ten", &LuckyDrawAnim::OnClickTen);
  BindClick("Panel/Again", &LuckyDrawAnim::OnClickAgain);
  BindClick("Panel/Ok", &LuckyDrawAnim::OnClickOk);
  BindClick("Panel/Hint", &LuckyDrawAnim::OnClickHint);
  BindClick("Panel/Close", &LuckyDrawAnim::OnClickExit);
  BindClick("Outside", &LuckyDrawAnim::OnClickExit);
}

void LuckyDrawAnim::OnShow() { ShowAtRest(); }

// A draw still running when the window is hidden must not leave the close button blocked.
void LuckyDrawAnim::OnHide() { m_Anim = false; }

void LuckyDrawAnim::ShowAtRest() {
  m_Result.ClearChildren();
  Find("Panel/Again").SetActive(false);
  Find("Panel/Ok").SetActive(false);
  Find("Panel/One").SetActive(true);
  Find("Panel/Ten").SetActive(true);
  Find("Panel/Box").SetActive(true);
  Find("Panel/EffectOne").SetActive(false);
  Find("Panel/EffectTen").SetActive(false);
}

void LuckyDrawAnim::UpdateBtnMoney(Lottery lottery) {
  m_LuckyType = lottery;
  // The price rows are 1 and 10 for diamonds, 2 and 20 for coins.
  ShowPrice(Find("Panel/One"), PriceRowOf(lottery, Count::One));
  ShowPrice(Find("Panel/Ten"), PriceRowOf(lottery, Count::Ten));
  Find("Panel/Ten/Note").SetActive(lottery == Lottery::Diamonds);
  ShowFreeDraw();
}

void LuckyDrawAnim::ShowPrice(Object button, int priceRow) {
  const LuckDrawMedalRow* const price = TableManager::TableLuckDrawMedal().GetElement(priceRow);
  // Without a price row the button keeps what it showed before.
  if (!price) return;
  button.FindChild<Sprite>("Icon").SetSpriteName(
      TableManager::GetItemImageString(price->NeedMoney.field1));
  button.FindChild<Label>("Money").SetLabelText(price->NeedMoney.field2);
}

void LuckyDrawAnim::ShowFreeDraw() {
  const LuckDrawAttribute& free = LuckDrawAttribute::Instance();
  // The label is stopped before it is blanked, then set again below for the current lottery, whose
  // free draw has its own number: 1 for diamonds, 3 for coins.
  free.StopLuckDrawLabel(m_Time);
  m_Time.SetLabelText("");

  const bool coins = m_LuckyType == Lottery::Coins;
  const int most = coins ? Common::max_money_free_luck_draw : 1;
  const int left = most - kFreeDrawsUsed;
  const auto line = Find<Label>("Panel/One/FreeNum");
  line.SetActive(left > 0);
  if (left > 0) {
    line.SetLabel(left, most);
    Find<Label>("Panel/One/Money").SetLabelText("Free");
  }
  free.SetLuckDrawLabel(m_Time, FreeDrawOf(m_LuckyType));
}

const LuckDrawMedalRow* LuckyDrawAnim::PriceOf(Count count) const {
  return TableManager::TableLuckDrawMedal().GetElement(PriceRowOf(m_LuckyType, count));
}

void LuckyDrawAnim::OnClickOne() {
  const LuckDrawMedalRow* const price = PriceOf(Count::One);
  if (!price) return;
  // The Again button is prepared while the count is known, so EndDraw only has to show it.
  ShowPrice(Find("Panel/Again"), price->index);
  Find<Label>("Panel/Again/Text").SetLabelText(Util::GetStringManager("LuckyDrawAnim_Again_1"));

  // A free draw skips the price check and goes straight out.
  if (LuckDrawAttribute::Instance().IsFreeDraw(FreeDrawOf(m_LuckyType))) {
    return SendDraw(Count::One, m_LuckyType);
  }
  Draw(Count::One);
}

void LuckyDrawAnim::OnClickTen() {
  const LuckDrawMedalRow* const price = PriceOf(Count::Ten);
  if (!price) return;
  ShowPrice(Find("Panel/Again"), price->index);
  Find<Label>("Panel/Again/Text").SetLabelText(Util::GetStringManager("LuckyDrawAnim_Again_2"));
  Draw(Count::Ten);
}

void LuckyDrawAnim::OnClickAgain() {
  m_Result.ClearChildren();
  // Repeats the count that Init last stored. This path goes through the price check and does not
  // ask for a free draw.
  Draw(m_Type);
}

void LuckyDrawAnim::Draw(Count count) {
  const LuckDrawMedalRow* const price = PriceOf(count);
  if (!price) return;
  if (Util::CheckItem(price->NeedMoney)) return SendDraw(count, m_LuckyType);
  // Diamonds are never bought for a draw; the host has told the player.
  if (m_LuckyType == Lottery::Coins) {
    // Count and lottery are bound now, so the draw sent later is the one that was asked for.
    Util::SetCheckCallBack(Callback(&LuckyDrawAnim::SendDraw, count, m_LuckyType));
  }
}

void LuckyDrawAnim::SendDraw(Count count, Lottery lottery) {
  // Each pair of lottery and count has its own message; any lottery but Coins takes the diamond
  // one.
  const bool coins = lottery == Lottery::Coins;
  if (count == Count::One) {
    coins ? GGameClientMessages::OnLuckyDraw_One_Money() : GGameClientMessages::OnLuckyDraw_One();
  } else {
    coins ? GGameClientMessages::OnLuckyDraw_Ten_Money() : GGameClientMessages::OnLuckyDraw_Ten();
  }
}

void LuckyDrawAnim::OnClickOk() {
  ShowAtRest();
  UpdateBtnMoney(m_LuckyType);
}

void LuckyDrawAnim::OnClickHint() { Open<LuckyDrawInfo>().Init(m_LuckyType); }

void LuckyDrawAnim::OnClickExit() {
  if (!m_Anim) GameUI::closeUI(UI_LUCKYDRAWANIM);
}

void LuckyDrawAnim::Init(Count count, const std::vector<int>& itemIds) {
  // Comes first, so that timers and tweens left from an earlier draw cannot add cards or count
  // flips in this one.
  m_Draw.Renew();
  m_Anim = false;
  m_Count = 1;
  m_Effects.clear();

  m_Type = count;
  m_DataIds.assign(itemIds.begin(), itemIds.end());
  // PlaceOfCard has two rows of five, so ids past the tenth are dropped.
  if (m_DataIds.size() > kMostCards) m_DataIds.resize(kMostCards);
  for (const char* const hidden :
       {"Panel/Again", "Panel/Ok", "Panel/One", "Panel/Ten", "Panel/Box"}) {
    Find(hidden).SetActive(false);
  }
  const Object one = Find("Panel/EffectOne");
  const Object ten = Find("Panel/EffectTen");
  one.SetActive(count == Count::One);
  ten.SetActive(count == Count::Ten);
  Util::PlayAnimation(count == Count::One ? one : ten);

  // With no cards there is no flip to end the draw, so it ends here and brings the Again and Ok
  // buttons back.
  if (m_DataIds.empty()) return EndDraw();
  m_Anim = true;
  addGameTimeCallBack(kEffectSeconds, WhileCurrent(m_Draw, &LuckyDrawAnim::Deal));
}

void LuckyDrawAnim::Deal() {
  m_Result.ClearChildren();
  m_Effects.clear();
  if (m_Type == Count::One) {
    for (std::size_t n = 1; n <= m_DataIds.size(); ++n) DealCard(n);
  } else {
    // Card 1 comes after 0.1 seconds and each further one 0.2 seconds after the last, so card 10
    // is dealt at about 0.1 + 9 * 0.2 = 1.9 seconds.
    addGameTimeCallBack(kFirstCardSeconds,
                        WhileCurrent(m_Draw, &LuckyDrawAnim::DealCard, std::size_t{1}));
  }
}

void LuckyDrawAnim::DealCard(std::size_t n) {
  if (n > m_DataIds.size()) return;
  const bool one = m_Type == Count::One;
  // Two digits keep the names in dealing order, with 02 before 10.
  const Object card = AddRow(m_Result, m_Card, ZeroPadded(static_cast<int>(n), 2));
  const Vector3 place = one ? m_Card.GetLocalPosition() : PlaceOfCard(n);
  const double scale = one ? 1 : kTenCardScale;
  // The cards of a ten-draw all start from one point, a single card 150 below its own place.
  card.SetLocalPosition(one ? Vector3{place.x, place.y + kDealFrom.y} : kDealFrom);
  card.SetLocalScale({0, 0, 1});

  // An id without an item row still gets a card, which flips and counts like the others; otherwise
  // the count in OnFlipped would fall short.
  if (const ItemRow* const item = TableManager::TableItem().GetElement(m_DataIds[n - 1])) {
    ShowCardFace(card, CardName(item->Quality, item->Name), item->Image, item->Quality,
                 item->CardColor);
    if (item->Quality >= kEffectQuality) m_Effects.push_back(card);
  }
  Util::TweenPositionBegin(card, kMoveSeconds, place);
  // Growing takes 0.2 seconds and moving 0.1, so the card has reached its place when the flip
  // starts.
  Util::UtilTweenScale(card, kGrowSeconds, {scale, scale, 1})
      .OnFinished(WhileCurrent(m_Draw, &LuckyDrawAnim::OnDealt, card, scale));
  SoundManager::PlaySound(kDealSound);

  // The next card does not wait for this one's flip. Growing and flipping take 0.2 + 0.2 + 0.1 =
  // 0.5 seconds, so several cards are in motion at once.
  if (!one && n < m_DataIds.size()) {
    addGameTimeCallBack(kNextCardSeconds, WhileCurrent(m_Draw, &LuckyDrawAnim::DealCard, n + 1));
  }
}

void LuckyDrawAnim::OnDealt(Object card, double scale) {
  // Taking the width through zero to its negative mirrors the card, which looks like a turn: 0.6
  // goes to -0.6, and OnHalfFlipped brings it back.
  Util::UtilTweenScale(card, kFlipSeconds, {-scale, scale, 1})
      .OnFinished(WhileCurrent(m_Draw, &LuckyDrawAnim::OnHalfFlipped, card, scale));
}

void LuckyDrawAnim::OnHalfFlipped(Object card, double scale) {
  Util::UtilTweenScale(card, kFlipBackSeconds, {scale, scale, 1})
      .OnFinished(WhileCurrent(m_Draw, &LuckyDrawAnim::OnFlipped));
}

void LuckyDrawAnim::OnFlipped() {
  // m_Count starts at 1, so with ten cards nine flips raise it to 10 and the tenth ends the draw.
  if (m_Count < m_DataIds.size()) {
    ++m_Count;
    return;
  }
  EndDraw();
}

void LuckyDrawAnim::EndDraw() {
  Find("Panel/Again").SetActive(true);
  Find("Panel/Ok").SetActive(true);
  m_Anim = false;
  m_Count = 1;
  // The effects wait until the last flip is over, and go only to the cards that DealCard set
  // aside.
  for (const Object card : m_Effects) {
    const Object effect = ResourceManager::InstantiateGameObjectFromResource(kCardEffect, card);
    effect.SetName("Effect");
    effect.SetLocalScale({kEffectScale, kEffectScale, kEffectScale});
    effect.SetLocalPosition(kEffectPosition);
    effect.SetColor(kEffectTint);
  }
}

}  // namespace drossmere
