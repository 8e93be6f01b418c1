/*
 * Draws one ladder step as a battle or a box, and decides what a click on it opens. `Init` first
 * applies the locked look, and `ShowBattle` or `ShowBox` then changes only the parts that differ,
 * so both rely on `ShowLocked` having run. Drawing and clicks compare the step's index with the
 * store's `CurIndex`: a lower battle is won, an equal one is the present one. A click reads the
 * store again, while the picture stays as `Init` drew it.
 */
#include "UI/HeroPath/HeroPathItem.h"

#include "Config/Globals.h"
#include "Config/Screens.h"
#include "UI/HeroPath/HeroPathInfo.h"
#include "UI/HeroPath/HeroPathRewardItem.h"
#include "UI/HeroPath/LadderRules.h"
#include "host/TABLE.h"
#include "host/logger.h"
#include "host/stores/HeroPathAttribute.h"

namespace drossmere {

namespace {

constexpr PromptType kAlreadyWon{500000};

constexpr std::string_view kLockedBattle = "guanka";
constexpr std::string_view kReachedBattle = "guanka_guo";
constexpr std::string_view kSmallBoxClosed = "ZhuangBeiBaoXiang2Icon_2D";
constexpr std::string_view kSmallBoxOpen = "xiaoxiangzidakai";
constexpr std::string_view kBigBoxClosed = "ZhuangBeiBaoXiang3Icon_2D";
constexpr std::string_view kBigBoxOpen = "daxiangzidakai";
/// Only a battle that has been reached loses this tint; a box keeps it.
constexpr Color kLockedTint{0.004, 0.004, 1};
constexpr Vector3 kBoxSize{150, 150, 1};

}  // namespace

void HeroPathItem::OnStart() {
  // `Init` draws through these handles, so `OnStart` has to run before it.
  m_Picture = Find<Sprite>("Sprite");
  m_Cover = Find<Sprite>("Huise");
  m_Mark = Find("Mark");
  m_Stars = Find("Star");
  BindClick(Root(), &HeroPathItem::OnClick);
}

void HeroPathItem::Init(const HeroPathRow* row) {
  m_TableData = row;
  ShowLocked();
  if (!row) return;
  switch (row->type) {
    case HeroPathStep::Battle:
      return ShowBattle(row->index);
    case HeroPathStep::SmallBox:
      return ShowBox(row->index, kSmallBoxClosed, kSmallBoxOpen);
    case HeroPathStep::BigBox:
      return ShowBox(row->index, kBigBoxClosed, kBigBoxOpen);
  }
}

void HeroPathItem::ShowLocked() {
  m_Mark.SetActive(false);
  m_Cover.SetActive(true);
  m_Cover.SetSpriteName(kReachedBattle);
  m_Cover.SizeToPicture();
  m_Picture.SetSpriteName(kLockedBattle);
  m_Picture.SetColor(kLockedTint);
  m_Stars.SetActive(false);
}

void HeroPathItem::ShowBattle(int step) {
  const HeroPathAttribute& ladder = HeroPathAttribute::Instance();
  // With `CurIndex` at 3, the battle at step 1 is won, the one at step 3 is next only if the box
  // at step 2 is open, and the one at step 5 stays locked.
  const bool isWon = step < ladder.CurIndex;
  const bool isNext = step == ladder.CurIndex && IsWayClear(step);
  if (!isWon && !isNext) return;

  m_Cover.SetActive(false);
  m_Picture.SetSpriteName(kReachedBattle);
  m_Picture.SetColor(kWhite);
  m_Mark.SetActive(isNext);
  if (!isWon) return;

  m_Stars.SetActive(true);
  const int stars = ladder.GetInstanceStar(step);
  // Each star is set either way: a result of 2 checks Star1 and Star2 and unchecks Star3.
  for (int star = 1; star <= kLadderStars; ++star) {
    m_Stars.FindChild<Checkbox>(Join("Grid/Star", star)).SetChecked(star <= stars);
  }
}

void HeroPathItem::ShowBox(int step, std::string_view closedPicture, std::string_view openPicture) {
  const HeroPathAttribute& ladder = HeroPathAttribute::Instance();
  const bool isOpen = ladder.IsOpenBox(step);
  m_Cover.SetActive(false);
  // The mark points at a box still to be collected: at step 2 it shows when `CurIndex` is 3 and
  // the box is closed, but not once it is open.
  m_Mark.SetActive(!isOpen && step < ladder.CurIndex);
  m_Picture.SetSpriteName(isOpen ? openPicture : closedPicture);
  m_Picture.SetLocalScale(kBoxSize);
}

void HeroPathItem::OnClick() {
  if (!m_TableData) return;
  switch (m_TableData->type) {
    case HeroPathStep::Battle:
      return OnClickBattle(*m_TableData);
    case HeroPathStep::SmallBox:
    case HeroPathStep::BigBox:
      return OnClickBox(*m_TableData);
  }
}

void HeroPathItem::OnClickBattle(const HeroPathRow& battle) {
  const int present = HeroPathAttribute::Instance().CurIndex;
  if (battle.index > present) return;
  if (battle.index < present) {
    ShowPrompt(kAlreadyWon);
  } else if (!IsWayClear(battle.index)) {
    logger::warn("关卡前的宝箱还没开启");
  } else {
    Open<HeroPathInfo>().Init(battle);
  }
}

void HeroPathItem::OnClickBox(const HeroPathRow& box) {
  if (HeroPathAttribute::Instance().IsOpenBox(box.index)) {
    logger::warn("宝箱以开启, 直接return");
  } else if (TABLE::IsInvalidInt32(box.dropOut)) {
    Open<HeroPathReward>().Init(box);
  } else {
    Open<HeroPathRewardItem>().Init(box);
  }
}

}  // namespace drossmere
