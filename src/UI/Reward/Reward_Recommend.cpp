/*
 * Shows the invited players as slots and tracks three reward boxes. OnStart lays out players
 * first, then the empty slots, then attaches the boxes and calls Initialize, which can run again
 * later to redraw the boxes alone. Each box keeps the table row it shows in m_Data, and that
 * pointer decides whether its clicks do anything: a claim sends the row's index, and the picture
 * opens a list of the contents.
 */
#include "UI/Reward/Reward_Recommend.h"

#include "Config/Amounts.h"
#include "Config/Rows.h"
#include "Config/Screens.h"
#include "UI/Reward/RewardRules.h"
#include "host/GGameClientMessages.h"
#include "host/LuaManager.h"
#include "host/Util.h"
#include "host/stores/AccountInfo.h"
#include "host/tables/Items.h"

namespace drossmere {

namespace {

constexpr int kCountedLevel = 20;

constexpr int kFirstSlots = 6;
constexpr int kMostPlayersWithASlot = 50;
constexpr std::string_view kInvitation = "Drossmere";
constexpr std::string_view kOpenedChest = "ZhuangBeiBaoXiang3Icon_open";
constexpr int kRowsThatFit = 3;

/// The empty slots after `players` invited players.
int EmptySlots(int players) {
  // Two players leave 4 empty slots, making 6 in all; 6 to 49 players leave one, so there is still
  // a place to invite from; 50 or more leave none.
  if (players < kFirstSlots) return kFirstSlots - players;
  return players < kMostPlayersWithASlot ? 1 : 0;
}

}  // namespace

void Reward_Recommend::OnStart() {
  // Both are reset together: with old slots kept, NextSlot would hand out rows from an earlier
  // start instead of adding new ones.
  m_Slots.clear();
  m_NextSlot = 0;
  BindOpen("Panel/Recommend/Help", UI_RECOMMENDREADME);

  const DataReward& rewards = DataReward::Instance();
  for (const RecommendInfo& player : rewards.Recommends) NextSlot().SetPlayer(player);
  for (int n = EmptySlots(static_cast<int>(rewards.Recommends.size())); n > 0; --n) {
    NextSlot().SetEmpty();
  }
  Find<Grid>("Panel/Recommend/Players/Grid").Reposition();

  // The layout counts boxes from 1 and the array from 0, so Box1 lands in element 0, which is
  // where Initialize looks for RecommendBox::Players.
  for (std::size_t box = 0; box < m_Boxes.size(); ++box) {
    const Object object = Find(Join("Panel/Recommend/Box", box + 1));
    object.SetActive(true);
    m_Boxes[box] = LuaManager::AddComponent<Reward_Recommend_Reward>(object);
  }
  // Comes last because it dereferences the box pointers set just above.
  Initialize();
}

Reward_Recommend_Player& Reward_Recommend::NextSlot() {
  // Adds a row only when the existing ones are used up. The returned reference is to the component
  // and not to the vector's element, so it survives a later push_back.
  if (m_NextSlot == m_Slots.size()) {
    m_Slots.push_back(AddRow<Reward_Recommend_Player>(Find("Panel/Recommend/Players/Grid"),
                                                      Find("Panel/Recommend/Players/Slot")));
  }
  return *m_Slots[m_NextSlot++];
}

void Reward_Recommend::Initialize() {
  if (!Root()) return;  // The boxes belong to the opening that made them.
  const DataReward& rewards = DataReward::Instance();
  const auto& table = TableManager::TableRecommendReward();
  const auto boxOf = [this](RecommendBox kind) -> Reward_Recommend_Reward& {
    return *m_Boxes[static_cast<std::size_t>(kind) - 1];
  };
  // These two kinds move through a series of rewards and can be completed. The gold box is handled
  // after the loop because it stays on one fixed row.
  for (const RecommendBox kind : {RecommendBox::Players, RecommendBox::Levelled}) {
    const int number = static_cast<int>(kind);
    if (rewards.isCompleteRecommend(number)) {
      boxOf(kind).ShowCompleted();
    } else {
      boxOf(kind).Show(kind, table.GetElement(rewards.getCurRecommendRewardId(number)));
    }
  }
  boxOf(RecommendBox::Gold).Show(RecommendBox::Gold, table.GetElement(kGoldBoxId));
}

void Reward_Recommend_Player::OnStart() {
  // Both faces start hidden until SetPlayer or SetEmpty picks one, so this has to run before
  // either of them.
  m_Mode = Mode::Empty;
  Find("Player").SetActive(false);
  Find("Empty").SetActive(false);
  BindClick(Root(), &Reward_Recommend_Player::OnClickSlot);
}

void Reward_Recommend_Player::SetPlayer(const RecommendInfo& player) {
  m_Mode = Mode::Player;
  Find("Player").SetActive(true);
  Find("Empty").SetActive(false);
  Util::SetHeadUrl(Find<Sprite>("Player/Head"), player.player_id, player.head_id, player.head_url);
  Find<Label>("Player/Name").SetLabelText(player.name);
  Find<Label>("Player/Level").SetLabel(player.level);
}

void Reward_Recommend_Player::SetEmpty() {
  m_Mode = Mode::Empty;
  Find("Empty").SetActive(true);
  Find("Player").SetActive(false);
}

void Reward_Recommend_Player::OnClickSlot() {
  // A slot that holds a player ignores the click.
  if (m_Mode == Mode::Empty) AccountInfo::FaceBookAppRequest({.message = std::string(kInvitation)});
}

void Reward_Recommend_Reward::OnStart() {
  m_Data = nullptr;
  BindClick("Claim", &Reward_Recommend_Reward::OnClickClaim);
  BindClick("Picture", &Reward_Recommend_Reward::OnClickPicture);
}

void Reward_Recommend_Reward::Show(RecommendBox kind, const RecommendRewardRow* row) {
  // Stored even when null, which turns off both the claim and the picture click.
  m_Data = row;
  const auto bar = Find<Slider>("Bar");
  const Object claim = Find("Claim");
  // Hidden up front, since the gold box, a missing row and a reached condition all leave it that
  // way.
  bar.SetActive(false);
  if (kind == RecommendBox::Gold) {
    const std::int64_t gold = DataReward::Instance().RecommendRechargeGold;
    // Gold has no threshold to reach: any amount above zero brings up the button.
    claim.SetActive(gold > 0);
    Find<Label>("Describe").SetLabelText(gold);
    return;
  }
  claim.SetActive(false);
  if (!row) return;  // Nothing to claim: the table has no such reward.

  const DataReward& rewards = DataReward::Instance();
  // The first box counts every invited player, the second just those the store counts for level
  // 20.
  const int count = kind == RecommendBox::Players
                        ? static_cast<int>(rewards.Recommends.size())
                        : rewards.getRecommendConditionCount(kCountedLevel);
  // With a condition of 5, a count of 5 or more shows the button; a count of 3 shows the bar with
  // 3 and 5 on its label.
  if (count >= row->condition) {
    claim.SetActive(true);
  } else {
    bar.SetActive(true);
    bar.SetValue(Fraction(count, row->condition));
    bar.FindChild<Label>("Label").SetLabel(count, row->condition);
  }
  // The title number is the index plus one, cut to its last two digits: 104 gives 5, and 199 gives
  // 0.
  Find<Label>("Title").SetLabel((row->index + 1) % 100);
  Find<Label>("Describe").SetLabel(row->condition);
}

void Reward_Recommend_Reward::ShowCompleted() {
  m_Data = nullptr;  // Nothing is left to claim or to show.
  Find<Sprite>("Picture/Image").SetSpriteName(kOpenedChest);
  // The button remains as a caption saying the reward was taken; with m_Data null, pressing it
  // sends nothing.
  const Object claim = Find("Claim");
  claim.SetActive(true);
  claim.FindChild<Label>("Label").SetLabelText(Util::GetStringManager("Recommend_reward_geted"));
  Find("Bar").SetActive(false);
}

void Reward_Recommend_Reward::OnClickClaim() {
  if (m_Data) GGameClientMessages::GetRecommendReward(m_Data->index);
}

void Reward_Recommend_Reward::OnClickPicture() {
  if (m_Data) Open<Reward_Recommend_Box_Show>().Init(m_Data->index);
}

void Reward_Recommend_Box_Show::OnStart() {
  BindClick("Panel/Bg/Close", &Reward_Recommend_Box_Show::OnClickClose);
}

void Reward_Recommend_Box_Show::Init(int rewardId) {
  const RecommendRewardRow* const row = TableManager::TableRecommendReward().GetElement(rewardId);
  // An unknown reward leaves the popup without entries.
  if (!row) return;
  const auto grid = Find<Grid>("Panel/Scroll/Grid");
  // Naming entries by position, from 0, keeps the names distinct even when two rewards are equal.
  int position = 0;
  FillGrid(
      grid, Find("Panel/Entry"), row->rewardItem, [&](Int2) { return Join(position++); },
      [](Object entry, Int2 reward) {
        const auto [itemId, amount] = reward;
        // An item missing from the table keeps the template's icon, but its amount is still
        // written.
        if (const ItemRow* const item = TableManager::TableItem().GetElement(itemId)) {
          entry.FindChild<Sprite>("Icon").SetSpriteName(item->Image3D);
        }
        entry.FindChild<Label>("Number").SetLabel(amount);
      });
  Util::ClosePanelSlide(kRowsThatFit, grid, Find<ScrollPanel>("Panel/Scroll"));
}

}  // namespace drossmere
