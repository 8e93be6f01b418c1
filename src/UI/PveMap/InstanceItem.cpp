/*
 * Draws a stage's node, open through Init or locked through CloseItem. Both use Draw, which keeps
 * the stage's id, places the node and shows its kind and number. Only Init binds the tap, which
 * opens InstanceInfo with the stored id and attempts.
 */
#include "UI/PveMap/InstanceItem.h"

#include <algorithm>

#include "Config/Rows.h"
#include "Config/Screens.h"
#include "UI/PveMap/Chapters.h"
#include "UI/PveMap/InstanceInfo.h"
#include "UI/PveMap/LevelInfo.h"
#include "UI/PveMap/PveMap.h"

namespace drossmere {

namespace {

constexpr int kMaxStars = 3;
constexpr std::string_view kLitStar = "Star1";

/// The two pictures that make up a node's button.
struct ButtonLook {
  std::string_view first;
  std::string_view second;
};
constexpr ButtonLook kPlainButton{"pve_anniu_tongguo01", "pve_anniu_tongguo02"};
constexpr ButtonLook kNextStageButton{"pve_anniu_dangqian01", "pve_anniu_dangqian02"};

constexpr Vector3 kPlainScale{1, 1, 1};
constexpr Vector3 kBossScale{1.2, 1.2, 1.2};
constexpr Vector3 kDigitSize{26, 26, 1};

std::string DigitSprite(int digit) { return Join("meishuzi_", digit); }

}  // namespace

void InstanceItem::Init(const InstanceRow& stage, int starCount, int count) {
  // Both values must be stored before Draw, because ShowKind reads them for the attempts left and
  // for the look of the button.
  m_StarCount = starCount;
  m_Count = count;
  // A count above three lights three stars, so no "Grid/Star4" is looked up; a count of 0 lights
  // none.
  for (int star = 1; star <= std::min(starCount, kMaxStars); ++star) {
    Find<Sprite>(Join("Grid/Star", star)).SetSpriteName(kLitStar);
  }
  Draw(stage);
  BindClick("Image", &InstanceItem::OnClickStage);
}

void InstanceItem::CloseItem(const InstanceRow& stage) {
  // Draw comes first, as it switches "ZhuanPan" on for a boss, and the last loop has to hide it
  // again.
  Draw(stage);
  for (const auto* picture : {"Image/Enemy1", "Image/Enemy2", "Image/Enemy", "Image/Boss"}) {
    Find(picture).SetColor(kBlack);
  }
  for (const auto* progress : {"ZhuanPan", "Sprite", "Grid"}) Find(progress).SetActive(false);
}

void InstanceItem::Draw(const InstanceRow& stage) {
  m_InstanceId = stage.index;
  Root().SetLocalPosition(Vector3(stage.Pos));
  ShowKind(stage);
  ShowNumber();
}

void InstanceItem::ShowKind(const InstanceRow& stage) {
  const bool isBoss = IsBossStage(stage);
  Root().SetLocalScale(isBoss ? kBossScale : kPlainScale);
  Find("Image/Boss").SetActive(isBoss);
  if (isBoss) {
    Find("ZhuanPan").SetActive(true);
    // The label counts down: a limit of 5 with 2 attempts used shows 3.
    Find<Label>("ZhuanPan/Label").SetLabel(stage.MaxCount - m_Count);
  }

  // The current stage is marked only until it has a star; after that it looks like the others.
  const bool isNext = m_InstanceId == DataPveMap::Instance().CurInstanceId && m_StarCount == 0;
  const ButtonLook& look = isNext ? kNextStageButton : kPlainButton;
  Find<Sprite>("Image/Enemy1").SetSpriteName(look.first);
  Find<Sprite>("Image/Enemy2").SetSpriteName(look.second);
}

void InstanceItem::ShowNumber() {
  // The remainder starts at 0, so a chapter's numbers run from 1 to kStagesPerChapter.
  const int number = m_InstanceId % kStagesPerChapter + 1;
  const auto digit = Find<Sprite>("Image/NumGrid/Num");
  if (number < 10) return digit.SetSpriteName(DigitSprite(number));

  // For 12, the existing sprite takes the 1 and a second one, added to the grid after it, takes
  // the 2.
  digit.SetSpriteName(DigitSprite(number / 10));
  const auto grid = Find<Grid>("Image/NumGrid");
  const auto lastDigit = AddRow(grid, digit).GetComponent<Sprite>();
  lastDigit.SetSpriteName(DigitSprite(number % 10));
  lastDigit.SetLocalScale(kDigitSize);
  grid.Reposition();
}

void InstanceItem::OnClickStage() {
  // A window left from another stage is closed before this stage's opens.
  GameUI::closeUIImmediate(UI_INSTANCE_INFO);
  Open<InstanceInfo>().Init(m_Count, m_InstanceId);
  // Hides the boss's drops, which LevelInfo shows when it builds the page.
  LevelInfo::SetTypeOutInfo(Get<PveMap>().ShownPage(), false);
}

}  // namespace drossmere
