/*
 * Lays out the ladder's steps once and then redraws them from the shared HeroPathAttribute store.
 * OnStart reads the number of steps and builds the buttons and clouds in order, so that positions
 * in the two lists give the step and group numbers. The redraw methods rely on that order and
 * change no progress themselves. A reset is only requested here, after a confirmation.
 */
#include "UI/HeroPath/HeroPath.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "Config/Rows.h"
#include "Config/ScreenKeys.h"
#include "UI/HeroPath/LadderRules.h"
#include "host/GGameClientMessages.h"
#include "host/TABLE.h"
#include "host/stores/DataCountInfo.h"
#include "host/stores/HeroPathAttribute.h"

namespace drossmere {

namespace {

constexpr PromptType kConfirmReset{10011};
constexpr PromptType kTroopLevelRose{600000};
constexpr PromptType kLadderDone{600001};
constexpr PromptType kNoResetsLeft{600002};

/// The first step stands alone; the others come in groups, each with a background and a cloud.
constexpr Vector3 kFirstButton{-347, 0};
constexpr std::array<Vector3, 6> kGroupButtons{
    {{-243, -151}, {-80, -96}, {-140, 48}, {-46, 182}, {118, 147}, {98, 0}}};
constexpr int kGroupSize = kGroupButtons.size();
constexpr Vector3 kFirstGroup{-104, -60};
constexpr double kCloudX = 220;
constexpr Vector3 kCloudSize{785, 460, 1};
/// The groups before this one are never under a cloud.
constexpr int kFirstCloudedGroup = 3;
/// From this place in a group on, the next group's cloud lifts.
constexpr int kLookAheadPlace = 4;

constexpr double kStarIconGap = 20;
/// The panel moves in strides of five steps, though a group has six.
constexpr int kScrollStride = 5;
constexpr double kScrollMargin = 0.03;

/// Whether a cloud hides a group while `battle` is the present step.
bool IsClouded(int group, int battle) {
  // Rounded down rather than toward 0, since the step is 0 until the ladder's state has arrived.
  const auto passed = ScaleDown(battle - 1, 1, kGroupSize);
  // At battle 8, one group is passed and the place is 1, so group 3 stays hidden. At battle 11 the
  // place is 4, and group 3 clears as well.
  const auto place = battle - 1 - passed * kGroupSize;
  const auto lastClear = passed + (place >= kLookAheadPlace ? 2 : 1);
  return group >= kFirstCloudedGroup && group > lastClear;
}

// The counter holds resets used, so 2 used of 5 leave 3.
int ResetsLeft() {
  return DataCountInfo::getMaxCount(Counter::LadderResetsUsed) -
         DataCountInfo::getCount(Counter::LadderResetsUsed);
}

}  // namespace

void HeroPath::OnStart() {
  BindClick("Panel/Bg/Close", &HeroPath::OnClickClose);
  BindClick("Panel/Top/Right", &HeroPath::OnClickReset);
  BindOpen("Panel/Top/Left", UI_HEROPATHRULE);

  m_Panel = Find<ScrollPanel>("Panel/Center");
  // Read before anything is built, since it ends the loop below and limits the buttons in each
  // group.
  m_Max = HeroPathAttribute::Instance().GetMaxInstance();
  m_BtnArray.clear();
  m_YunArray.clear();
  AddButton(m_Panel, kFirstButton);
  // Whole groups are added until the steps run out. With 14 steps, the single button and two
  // groups make 13, so a third group is added with one button.
  for (int group = 1; std::ssize(m_BtnArray) < m_Max; ++group) AddGroup(group);
  InitBtn();
}

void HeroPath::OnShow() {
  HeroPathAttribute& ladder = HeroPathAttribute::Instance();
  if (ladder.IsRecruit) GameUI::openUI(UI_HEROPATHCORPS);
  if (ladder.IsCorpsUpgrade) {
    const int level = ladder.GetSelfCorpsLevel();
    ShowPrompt(kTroopLevelRose, level - 1, level);
    // Cleared once shown, so that the next opening does not announce the same rise again.
    ladder.IsCorpsUpgrade = false;
  }
  if (ladder.IsOverHeroPath()) ShowPrompt(kLadderDone);
}

void HeroPath::AddGroup(int number) {
  const Object group = Util::NewGameObject("Table", m_Panel);
  const Object background = Find("Panel/Copy/Bg");
  AddRow(group, background).GetComponent<Sprite>().SizeToPicture();

  const Object cloud = Find("Panel/Copy/Yun").Instantiate(group);
  cloud.SetLocalPositionX(kCloudX);
  cloud.SetLocalScale(kCloudSize);
  // Stored in the order of the groups, from which UpdateClouds counts their numbers.
  m_YunArray.push_back(cloud);

  for (const Vector3& position : kGroupButtons) {
    if (std::ssize(m_BtnArray) < m_Max) AddButton(group, position);
  }

  // The backgrounds overlap a little, so that no seam shows.
  const double shift = number == 1 ? 0 : (number - 1) * background.GetLocalScale().x - number;
  // With a background scale of 1000, groups 1, 2 and 3 stand at x -104, 894 and 1893.
  group.SetLocalPosition({kFirstGroup.x + shift, kFirstGroup.y});
}

// The name is taken before the button is stored, so the first is "Step1" and step n sits at index
// n - 1.
void HeroPath::AddButton(Object parent, Vector3 position) {
  const auto button = AddRow<HeroPathItem>(parent, Find("Panel/Copy/CopyItem"),
                                           Join("Step", m_BtnArray.size() + 1));
  button->Root().SetLocalPosition(position);
  m_BtnArray.push_back(button);
}

void HeroPath::InitBtn() {
  UpdateClouds();
  UpdateStars();
  UpdateRefresh();
  for (int step = 1; step <= std::ssize(m_BtnArray); ++step) FillButton(step);
  // Moves the panel last, once all its content is drawn.
  ScrollToBattle();
}

void HeroPath::InitBtnBtIndex(int step) {
  FillButton(step);
  // After the last step there is no next button, and FillButton's range check drops the call.
  FillButton(step + 1);
}

void HeroPath::FillButton(int step) {
  if (step < 1 || step > std::ssize(m_BtnArray)) return;
  m_BtnArray[static_cast<std::size_t>(step - 1)]->Init(
      TableManager::TableHeroPath().GetElement(step));
}

void HeroPath::UpdateClouds() {
  const int battle = HeroPathAttribute::Instance().CurIndex;
  // Raised before use, so the first cloud is tested as group 1.
  int group = 0;
  for (const Object cloud : m_YunArray) cloud.SetActive(IsClouded(++group, battle));
}

void HeroPath::UpdateStars() {
  const HeroPathAttribute& ladder = HeroPathAttribute::Instance();
  const auto label = Find<Label>("Panel/Top/Star/Label");
  // An invalid star need means there is no number to show, so a fixed text replaces the three
  // values.
  if (TABLE::IsInvalidInt32(ladder.NeedMaxStar)) {
    label.SetLabelText(Util::GetStringManager("HeroPath_InitBtn_1"));
  } else {
    label.SetLabel(ladder.GetSelfCorpsLevel() + 1, ladder.GetMaxStar(), ladder.NeedMaxStar);
  }
  // Must follow the text, whose width it uses: a label 100 wide puts the icon at 70.
  Find("Panel/Top/Star/Star").SetLocalPositionX(label.GetLabelSize().x / 2 + kStarIconGap);
}

void HeroPath::UpdateRefresh() {
  Find<Label>("Panel/Top/Refresh/Label")
      .SetLabel(ResetsLeft(), DataCountInfo::getMaxCount(Counter::LadderResetsUsed));
  Find("Panel/Top/Right/Sprite").SetColor(LadderButtonColor(ResetsLeft() > 0));
}

void HeroPath::ScrollToBattle() {
  const HeroPathAttribute& ladder = HeroPathAttribute::Instance();
  // Integer division rounds down to a full stride. Step 13 of 50 counts as 10, which gives 0.2
  // less the margin, or 0.17. Below step 5 the panel stays at its start, so the margin cannot make
  // the amount negative.
  const int steps = std::min(ladder.CurIndex, m_Max) / kScrollStride * kScrollStride;
  const double amount = steps > 0 ? Fraction(steps, m_Max) - kScrollMargin : 0;
  // A finished ladder goes to the far end, whatever the step is.
  m_Panel.SetDragAmount(ladder.IsOver ? 1 : amount);
}

void HeroPath::OnClickReset() {
  // Checked before the prompt, so the player is not asked to confirm a reset that is not
  // available.
  if (ResetsLeft() <= 0) {
    ShowPrompt(kNoResetsLeft);
    return;
  }
  ShowPrompt(kConfirmReset, Callback(&HeroPath::OnResetAnswer), "");
}

void HeroPath::OnResetAnswer(PromptButton button) {
  // Only an explicit confirmation sends the request, and nothing is redrawn here.
  if (button == PromptButton::Confirm) GGameClientMessages::HeroPathReset();
}

}  // namespace drossmere
