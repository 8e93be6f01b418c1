/*
 * Shows the campaign one chapter page at a time and slides between pages by arrow or drag.
 * OpenIndex opens the screen if the chapter's data is held and asks for the data otherwise. Slide
 * makes the same choice for a neighbouring chapter, and Initialize then moves two pages together
 * until OnSlideEnd drops the old one. m_Animation ties these steps together by refusing new ones
 * while a chapter is awaited or moving. m_Index changes as a slide begins, but m_SelInstance and
 * the counters follow only when it ends.
 */
#include "UI/PveMap/PveMap.h"

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "Config/Rows.h"
#include "Config/Screens.h"
#include "UI/PveMap/Chapters.h"
#include "UI/PveMap/LevelInfo.h"
#include "UI/PveMap/PveAward.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/Tween.h"
#include "host/stores/DataCountInfo.h"
#include "host/stores/DataPveMap.h"
#include "host/stores/PlayerInfo.h"
#include "host/stores/ShopAttribute.h"
#include "host/stores/ValueAttribute.h"
#include "host/stores/WantedAttribute.h"

namespace drossmere {

namespace {

constexpr PromptType kConfirmBuyStamina{10006};
constexpr PromptType kNoBountyYet{700006};

constexpr int kBack = -1;
constexpr int kForward = 1;
constexpr double kPageWidth = 960;
constexpr double kSlideSeconds = 0.5;
/// A step of a drag must be longer than this to turn the page.
constexpr double kDragThreshold = 30;
constexpr double kOtherDotAlpha = 0.5;

}  // namespace

void PveMap::OpenIndex(int chapter) {
  DataPveMap& campaign = DataPveMap::Instance();
  // kHighestChapter stands for whichever chapter CurSuperiorId names, so the lookup below swaps it
  // for that id, while the request sends it as it is.
  const bool isHighest = chapter == kHighestChapter;
  if (!campaign.IsInitialize ||
      !DataPveMap::ContainsInfo(isHighest ? campaign.CurSuperiorId : chapter)) {
    // Stored before asking, because OnStart takes its first chapter from SelectLevel.
    if (!isHighest) campaign.SelectLevel = chapter;
    GGameClientMessages::AskPveInstanceData(chapter);
    return;
  }
  GameUI::openUI(UI_PVEMAP);
  // OnStart starts from SelectLevel, which may name another chapter. Initialize then slides to the
  // wanted one, and does nothing if that one is already shown.
  if (!isHighest) Get<PveMap>().Initialize(chapter);
}

void PveMap::OnStart() {
  BindControls();
  Util::ValueAddLabel(ValueAttribute::Instance().RewardValue,
                      Find<Label>("Panel/Info/Star/Num/Label"));

  const DataPveMap& campaign = DataPveMap::Instance();
  m_Animation = Animation::None;
  m_Index = campaign.SelectLevel == kHighestChapter ? campaign.CurSuperiorId : campaign.SelectLevel;
  UpdateArrows();
  // The dots must exist before UpdateCounters, which highlights the one for m_Index.
  BuildDots();
  UpdateCounters();
  m_SelInstance = BuildPage(m_Index);
  StartStaminaCountdown();
}

void PveMap::OnShow() {
  Find("Panel/Wanted").SetActive(PlayerInfo::Instance().Level >= Common::WANTED_OPEN_LEVEL);
}

void PveMap::BindControls() {
  BindClick("Panel/TopRight/Close", &PveMap::OnClickClose);
  BindClick("Panel/Info/Star", &PveMap::OnClickStar);
  BindClick("Panel/Info/BuyCP", &PveMap::OnClickBuyCP);
  BindClick("Panel/Wanted", &PveMap::OnClickWanted);
  BindClick("Panel/Left/Left", &PveMap::Slide, kBack);
  BindClick("Panel/Right/Right", &PveMap::Slide, kForward);
}

// Adds one dot for each chapter from 1 to CurSuperiorId, in order, so the dot of chapter n is
// m_PageData[n - 1]. UpdateCounters relies on that order.
void PveMap::BuildDots() {
  const auto grid = Find<Grid>("Panel/Page");
  const Object dotTemplate = Find("Panel/PageItem");
  m_PageData.clear();
  for (int chapter = 1; chapter <= DataPveMap::Instance().CurSuperiorId; ++chapter) {
    const Object dot = AddRow(grid, dotTemplate);
    dot.FindChild<Label>("Label").SetLabelText(chapter);
    m_PageData.push_back(dot.FindChild<Sprite>("Sprite"));
    m_PageData.back().SetAlpha(kOtherDotAlpha);
  }
  grid.Reposition();
}

Object PveMap::BuildPage(int chapter) {
  const auto page =
      AddRow<LevelInfo>(Find("Panel/Tables"), Find("Panel/CopyItem"), Join("Map_", chapter));
  page->Init(chapter);
  LuaUIEventListener::OnDrag(page->Root(), Callback(&PveMap::OnDragPage));
  return page->Root();
}

void PveMap::UpdateArrows() {
  Find("Panel/Left/Left").SetActive(m_Index > 1);
  Find("Panel/Right/Right").SetActive(m_Index < DataPveMap::Instance().CurSuperiorId);
}

void PveMap::UpdateCounters() {
  const PveChapterInfo* info = FindChapter(m_Index);
  if (!info) return;

  const int stamina = PlayerInfo::Instance().Cp();
  const int cap = DataCountInfo::getMaxCount(Counter::Stamina);
  Find<Label>("Panel/Info/CP/Count").SetLabelText(OutOf(stamina, cap));
  ShowFraction(Find<Slider>("Panel/Info/CP/Slider"), stamina, cap);
  Find<Label>("Panel/Info/Star/Count").SetLabelText(Join("x", info->StarNumber()));
  const InstanceRewardRow* row = info->InstanceReward();
  Find<Label>("Panel/Top/Tips/Label").SetLabelText(row ? row->Name : "");
  DataPveMap::SetRewardValue(m_Index);

  int chapter = 0;
  // The count is raised before the comparison, so the first dot is chapter 1. With m_Index at 3,
  // the third dot gets alpha 1 and the others 0.5.
  for (const Sprite dot : m_PageData) dot.SetAlpha(++chapter == m_Index ? 1 : kOtherDotAlpha);
}

void PveMap::StartStaminaCountdown() {
  const TimeCallBack& nextPoint = DataPveMap::Instance().CpTimeCallBack;
  // At the cap there is no next point to wait for, so the timer is stopped instead of shown.
  if (DataCountInfo::getCount(Counter::Stamina) >= DataCountInfo::getMaxCount(Counter::Stamina)) {
    nextPoint.Shutdown();
  } else {
    Util::SetCountDown(Find<Label>("Panel/Info/CP/Time"), nextPoint);
  }
}

void PveMap::Slide(int step) {
  if (m_Animation != Animation::None) return;
  const int target = m_Index + step;
  // Chapters run from 1 to CurSuperiorId. A drag can ask for a step past either end, where the
  // arrow is hidden.
  if (target < 1 || target > DataPveMap::Instance().CurSuperiorId) return;

  GameUI::closeUIImmediate(UI_INSTANCE_INFO);
  if (DataPveMap::ContainsInfo(target)) {
    Initialize(target);
  } else {
    // This blocks further steps until the chapter comes. Initialize refuses only Moving, so it can
    // still start the slide from this state.
    m_Animation = Animation::AwaitingChapter;
    GGameClientMessages::AskPveInstanceData(target);
  }
}

// A drag to the right pulls in the previous chapter, one to the left the next. After a turn has
// begun, further steps of the same drag are stopped by m_Animation in Slide.
void PveMap::OnDragPage(double x, double /*y*/) {
  if (x > kDragThreshold) Slide(kBack);
  if (x < -kDragThreshold) Slide(kForward);
}

void PveMap::Initialize(int chapter) {
  if (chapter == m_Index || m_Animation == Animation::Moving) return;
  m_Animation = Animation::Moving;

  // The new page enters from the side its number lies on, and the old one leaves by the other.
  // From chapter 3 to 4, the new page starts at x 960 and moves to 0 while the old one moves to
  // -960.
  const double from = chapter < m_Index ? -kPageWidth : kPageWidth;
  const Object page = BuildPage(chapter);
  page.SetLocalPosition({from, 0});
  Util::TweenPositionBegin(m_SelInstance, kSlideSeconds, {-from, 0});
  // The new page travels with the callback, since m_SelInstance must go on naming the leaving page
  // until OnSlideEnd destroys it.
  Util::TweenPositionBegin(page, kSlideSeconds, {0, 0})
      .OnFinished(WhileOpen(&PveMap::OnSlideEnd, page));
  m_Index = chapter;
  UpdateArrows();
}

void PveMap::OnSlideEnd(Object page) {
  m_Animation = Animation::None;
  m_SelInstance.DestroyImmediate();
  m_SelInstance = page;
  UpdateCounters();
}

void PveMap::OnClickBuyCP() {
  const int left = DataCountInfo::getCount(Counter::StaminaPurchasesLeft);
  const int allowed = DataCountInfo::getMaxCount(Counter::StaminaPurchasesLeft);
  if (left <= 0) return ShowPrompt(PromptType::CP_BUY_ENOUGH);
  // The prompt shows the purchases used, not those left: with 2 left of 5 it gets 3 and 5.
  ShowPrompt(kConfirmBuyStamina, Callback(&PveMap::OnConfirmBuyCP),
             ShopAttribute::GetBuyCpNeedItem(), allowed - left, allowed);
}

void PveMap::OnConfirmBuyCP(PromptButton button) {
  if (button != PromptButton::Confirm) return;
  if (Util::CheckItem(ITEM_ID::CP_DRINK, 1)) GGameClientMessages::BuyCpCount();
}

void PveMap::OnClickStar() { Open<PveAward>().Instantiate(m_Index); }

void PveMap::OnClickWanted() {
  if (WantedAttribute::Instance().CurIndex == 0) return ShowPrompt(kNoBountyYet);
  GameUI::openUI(UI_WANTED);
}

void PveMap::OnClickClose() {
  GameUI::closeUIImmediate(UI_INSTANCE_INFO);
  GameUI::closeUI(Root());
  LevelInfo::SetTypeOutInfo(m_SelInstance, true);
}

}  // namespace drossmere
