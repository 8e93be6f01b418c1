/*
 * Shows what one day's login reward holds and lets the player claim it. OnStart creates the slots,
 * so it has to run before Init, which judges whether the day can be claimed and fills the slots.
 * OnClickClaim relies on that verdict: it sends the request and closes, or explains the refusal.
 */
#include "UI/Reward/LoginRewardInfo.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "Config/Globals.h"
#include "Config/Looks.h"
#include "Config/Rows.h"
#include "UI/Reward/RewardRules.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataPveMap.h"
#include "host/stores/DataReward.h"
#include "host/tables/Items.h"

namespace drossmere {

namespace {

constexpr PromptType kAlreadyTaken{110224};
constexpr PromptType kNotYet{110225};

constexpr Color kClaimGreen = Color::Rgb(109, 234, 102);
constexpr Color kClaimGrey{0.78, 0.78, 0.78};

struct Entry {
  int itemId = 0;
  std::int64_t amount = 0;
};

}  // namespace

void LoginRewardInfo::OnStart() {
  const auto grid = Find<Grid>("Panel/Grid");
  const Object slotTemplate = Find("Panel/Slot");
  for (Object& slot : m_Slots) slot = AddRow(grid, slotTemplate);
  grid.Reposition();
  ResetSlots();
  m_CanClaim = false;
  BindClick("Panel/Claim", &LoginRewardInfo::OnClickClaim);
  BindClick("Panel/Bg/Close", &LoginRewardInfo::OnClickClose);
}

// Undoes whatever an earlier day left in the slots, including the frame and colour of a quality
// item. It needs the slots that OnStart adds.
void LoginRewardInfo::ResetSlots() const {
  for (const Object slot : m_Slots) {
    const auto base = slot.FindChild<Sprite>("BG");
    base.SetSpriteName(kPlainFrame);
    base.SetColor(kWhite);
    slot.FindChild("Icon").SetActive(false);
    slot.FindChild("Number").SetActive(false);
  }
}

void LoginRewardInfo::Init(const LoginRewardRow& day) {
  const DataReward& rewards = DataReward::Instance();
  // With 3 rewards taken only day 4 can qualify, and the login rule must agree as well.
  m_CanClaim = day.Id == rewards.NumReward + 1 && IsLoginRewardClaimable(rewards);
  // With 3 taken, days 1 to 3 are refused as taken and later ones as too early. The value is read
  // only when the claim is refused.
  m_Refusal = day.Id <= rewards.NumReward ? Refusal::Taken : Refusal::TooEarly;
  Find("Panel/Claim/Background").SetColor(m_CanClaim ? kClaimGreen : kClaimGrey);
  Find<Label>("Panel/Vip").SetLabel(day.viplevel);

  ResetSlots();
  const ItemRow* const chest = TableManager::TableItem().GetElement(day.itemId);
  if (!chest) return;  // Gold and coins go unshown too.
  // Gold takes the first slot and coins the second, and the chest's contents follow in their own
  // order.
  std::vector<Entry> entries{{ITEM_ID::GOLD, day.gold},
                             {ITEM_ID::MONEY, DailyCoinGift(rewards.LoginDay)}};
  for (const auto [itemId, amount] : DataPveMap::GetDropOut(chest->DropOut)) {
    entries.push_back({itemId, amount});
  }

  // The shorter of the two lists ends the loop, so entries beyond the last slot are not shown.
  for (std::size_t k = 0; k < m_Slots.size() && k < entries.size(); ++k) {
    const ItemRow* const item = TableManager::TableItem().GetElement(entries[k].itemId);
    // An entry without an item row leaves its slot blank, and the entries after it do not move up.
    if (!item) continue;
    const Object slot = m_Slots[k];
    const auto icon = slot.FindChild<Sprite>("Icon");
    icon.SetSpriteName(item->Image);
    icon.SetActive(true);
    const auto number = slot.FindChild<Label>("Number");
    number.SetLabelText(entries[k].amount);
    number.SetActive(true);
    // Equipment, its pieces and medals show their quality; the rest keep the plain white frame.
    switch (item->Type) {
      case ITEMTYPE::Equip:
      case ITEMTYPE::Medal:
      case ITEMTYPE::Equip_Debris:
        ShowItemLook(slot, slot.FindChild<Sprite>("BG"), item->Quality);
        break;
      default:
        break;
    }
  }
}

void LoginRewardInfo::OnClickClaim() {
  if (!m_CanClaim) {
    ShowPrompt(m_Refusal == Refusal::Taken ? kAlreadyTaken : kNotYet);
    return;
  }
  GGameClientMessages::AskGetReward_Legin();
  // Cleared as soon as the request is sent, so another click cannot send it again before Init has
  // judged a day anew.
  m_CanClaim = false;
  OnClickClose();
}

}  // namespace drossmere
