/*
 * Shows the current bounty and decides what a click on its button leads to. Each opening reads the
 * bounty afresh through Init, which fills the access state and the reward list. OnClickChallenge
 * goes through the lock, the wait and the player's power in turn, and the first one that fails
 * decides the prompt. The confirm handlers then send the matching request.
 */
#include "UI/PveMap/Wanted.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "Config/Globals.h"
#include "Config/ItemAward.h"
#include "Config/Looks.h"
#include "UI/Battles/Drops.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataPveMap.h"
#include "host/stores/PlayerInfo.h"
#include "host/tables/Items.h"

namespace drossmere {

namespace {

constexpr PromptType kBountyLocked{700002};
constexpr PromptType kConfirmLowPower{700007};

constexpr int kRewardsThatFit = 4;
constexpr std::size_t kMaxRewards = 10;
/// Plain items only pad a short list: from this many drops on they are left out.
constexpr std::size_t kDropsWithoutPlain = 4;

// The drop's field1 is the item id. An id without a row counts as quality 0 instead of failing the
// sort.
int QualityOf(Int2 drop) {
  const ItemRow* item = TableManager::TableItem().GetElement(drop.field1);
  return item ? item->Quality : 0;
}

// Higher quality comes first. The comparison must stay strict, as the sort requires that equal
// items are not placed before each other.
bool SortWanted(Int2 first, Int2 second) { return QualityOf(first) > QualityOf(second); }

// Lists currencies first, then plain items if there are few drops, then equipment from the best
// quality down. The test counts all drops, not just the plain ones: 3 drops keep their plain
// items, 4 lose them.
std::vector<Int2> BountyRewards(const WantedRow& bounty) {
  const std::vector<Int2> drops = DataPveMap::GetDropOut(bounty.dropOut);
  SortedDrops sorted = SortDrops(drops);
  std::vector<Int2> rewards = std::move(sorted.currencies);
  if (drops.size() < kDropsWithoutPlain) {
    rewards.insert(rewards.end(), sorted.plain.begin(), sorted.plain.end());
  }
  // A stable sort keeps equipment of equal quality in its former order.
  std::ranges::stable_sort(sorted.equipment, SortWanted);
  rewards.insert(rewards.end(), sorted.equipment.begin(), sorted.equipment.end());
  // The cut comes after the sort, so the lowest equipment goes first: 8 currencies and 5 pieces
  // make 13 entries, and the 3 pieces sorted last are dropped.
  if (rewards.size() > kMaxRewards) rewards.resize(kMaxRewards);
  return rewards;
}

std::string UnlockingStageName(const WantedRow& bounty) {
  const InstanceRow* stage = TableManager::TableInstance().GetElement(bounty.openid);
  return stage ? stage->Name : "";
}

}  // namespace

void Wanted::OnStart() {
  BindClick("Panel/Bg/Close", &Wanted::OnClickClose);
  BindClick("Panel/Info/Button", &Wanted::OnClickChallenge);
  Util::SetCountDown(Find<Label>("Panel/Info/Time"), WantedAttribute::Instance().WantedTimeCallBack,
                     COUNT_DOWN_TYPE::NORMAL, "");
}

void Wanted::OnShow() { Init(); }

void Wanted::Init() {
  const WantedAttribute& wanted = WantedAttribute::Instance();
  const WantedRow* bounty = wanted.Data();
  if (!bounty) return;

  Find<Label>("Panel/Info/Label").SetLabelText(wanted.CurIndex);
  Find<Sprite>("Panel/Info/Head").SetSpriteName(bounty->head);
  Find<Label>("Panel/Info/AtkValue").SetLabel(bounty->fight);
  ShowAccess(*bounty);
  ShowRewards(*bounty);
}

void Wanted::ShowAccess(const WantedRow& bounty) {
  const WantedAttribute& wanted = WantedAttribute::Instance();
  const bool isUnlocked = wanted.WantedType();
  const Object info = Find("Panel/Info");
  for (const auto* lock : {"HeadBack", "SuoImage", "Text"}) {
    info.FindChild(lock).SetActive(!isUnlocked);
  }
  info.FindChild("AtkValue").SetActive(isUnlocked);
  // Grey is only a look. The button stays bound, and a click on a locked bounty names the stage
  // that opens it.
  info.FindChild("Button/Bg").SetColor(isUnlocked ? kButtonBlue : kButtonGrey);

  if (isUnlocked) {
    const bool isReady = wanted.WantedTimeCallBack.IsOver();
    info.FindChild("Label2").SetActive(isReady);
    info.FindChild("Label3").SetActive(!isReady);
  } else {
    info.FindChild<Label>("Text").SetLabel(UnlockingStageName(bounty));
  }
}

void Wanted::ShowRewards(const WantedRow& bounty) {
  const auto panel = Find<ScrollPanel>("Panel/Info/DropOut/Panel");
  const auto grid = panel.FindChild<Grid>("Grid");
  ItemAward::SetAwardItemsByInt2(grid, Find("Panel/Copy/CopyItem"), BountyRewards(bounty));
  Util::ClosePanelSlide(kRewardsThatFit, grid, panel);
}

// The order matters: a locked bounty never offers to end the wait, and the power warning comes
// only once the bounty could be fought. Power equal to the bounty's passes without a warning.
void Wanted::OnClickChallenge() {
  const WantedAttribute& wanted = WantedAttribute::Instance();
  const WantedRow* bounty = wanted.Data();
  if (!bounty) return;
  if (!wanted.WantedType()) return ShowPrompt(kBountyLocked, UnlockingStageName(*bounty));
  if (!wanted.WantedTimeCallBack.IsOver()) {
    return Util::FinishTimeByItem(kConfirmFinishNow, Callback(&Wanted::OnWaitPriced));
  }
  if (PlayerInfo::Instance().TotalFight < bounty->fight) {
    // The index is bound to the prompt, so a confirmation starts the bounty the player was warned
    // about even if CurIndex has changed since.
    return ShowPrompt(kConfirmLowPower, Callback(&Wanted::OnConfirmChallenge, wanted.CurIndex));
  }
  GGameClientMessages::OnLoginWanted(wanted.CurIndex);
}

void Wanted::OnWaitPriced(PromptType prompt, const std::string& price) {
  ShowPrompt(prompt, Callback(&Wanted::OnConfirmEndWait), price);
}

// Confirming asks only for the end of the wait. The challenge itself takes another click.
void Wanted::OnConfirmEndWait(PromptButton button) {
  if (button == PromptButton::Confirm) GGameClientMessages::OnOverWantedTime();
}

void Wanted::OnConfirmChallenge(PromptButton button, int bountyIndex) {
  if (button == PromptButton::Confirm) GGameClientMessages::OnLoginWanted(bountyIndex);
}

}  // namespace drossmere
