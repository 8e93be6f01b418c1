/*
 * Runs the lucky wheel, with m_bAnim marking a turn under way. OnClickStart only asks for a turn;
 * the answer comes in through OnBeginAnim, which already knows the prize and works out how many
 * steps lead to it. Update then moves the light slot by slot, faster and later slower, until no
 * step is left. OnSpinEnd reports the end and schedules the prize, and OnHide takes the same way
 * out when the window goes early.
 */
#include "UI/Reward/Reward_Time.h"

#include <algorithm>

#include "Config/Globals.h"
#include "Config/Screens.h"
#include "UI/Reward/SecretBox.h"
#include "UI/Reward/TimeResult.h"
#include "host/ClockManager.h"
#include "host/GGameClientMessages.h"
#include "host/SoundManager.h"
#include "host/TimeUtil.h"
#include "host/stores/DataReward.h"
#include "host/tables/Items.h"
#include "host/tables/Rewards.h"

namespace drossmere {

namespace {

constexpr int kSlots = 12;
// 72 steps are six full laps of twelve slots. It has to stay a multiple of kSlots, or the light
// would stop beside the prize.
constexpr int kRounds = 2 * 36;
// Slowing covers the last 16 steps: speed 15 falls to 1 over 14 of them, and the other two stay at
// 1.
constexpr int kSlowingSteps = 17;
constexpr int kTopSpeed = 15;
constexpr double kFirstStepTimer = 0.5;
constexpr double kPrizeDelaySeconds = 1;

Object SlotObject(Object slots, int slot) { return slots.FindChild(Join(slot)); }

}  // namespace

void Reward_Time::OnStart() {
  m_Slots = Find("Panel/Time/Wheel/Slots");
  m_Start = Find("Panel/Time/Start");
  BindClick(m_Start, &Reward_Time::OnClickStart);
  BindOpen("Panel/Time/Help", UI_LUCKYREADME);
  // Update does nothing until a new answer sets this flag again.
  m_bAnim = false;
  m_LitSlot = 0;
  m_StepsLeft = 0;

  for (int slot = 1; slot <= kSlots; ++slot) {
    const TimeRewardRow* row = TableManager::TableTimeReward().GetElement(slot);
    const ItemRow* item = row ? TableManager::TableItem().GetElement(row->TableId) : nullptr;
    // A slot with no reward row or no item keeps what the layout shows.
    if (!item) continue;
    const Object shown = SlotObject(m_Slots, slot);
    shown.FindChild<Sprite>("Icon").SetSpriteName(item->Image3D);
    shown.FindChild<Label>("Name").SetLabelText(item->Name);
  }

  m_Start.SetActive(true);
  // Greys the background but leaves the start button active, so a click can still tell the player
  // how long to wait.
  if (DataReward::Instance().TimeRewardIsOver) ShowGreyed();
  const auto label = m_Start.FindChild<Label>("Label");
  Util::SetCountDown(label, DataReward::Instance().RewardOverTimeCallBack, COUNT_DOWN_TYPE::NORMAL,
                     label.GetAuthoredText());
}

// A turn that the host cuts short, as a scene load does, still ends, is reported and shows its
// prize.
void Reward_Time::OnHide() {
  if (m_bAnim) OnSpinEnd();
}

void Reward_Time::TimeRewardOver() { ShowGreyed(); }

void Reward_Time::ShowGreyed() { Find<Sprite>("Panel/Time/Wheel/Bg").SetSpriteGray(); }

void Reward_Time::OnClickStart() {
  const DataReward& rewards = DataReward::Instance();
  if (rewards.TimeRewardIsOver) {
    // The division turns milliseconds into seconds for the countdown.
    const double secondsToMidnight = TimeUtil::GetZeroTime() / 1000;
    return ShowPrompt(PromptType::TIMES_USED_OUT, Util::GetCharCountDown(secondsToMidnight));
  }
  if (rewards.CanReward_Time()) GGameClientMessages::AskTimeRewardBegin();
}

void Reward_Time::OnBeginAnim(int slot, int amount) {
  m_Start.SetActive(false);
  Light(1);
  // Counted from slot 1, which is lit just above: prize slot 4 takes 72 + 4 - 1 = 75 steps, six
  // laps and three more, and ends on 4.
  m_StepsLeft = kRounds + slot - 1;
  m_StepTimer = kFirstStepTimer;
  m_Speed = 1;
  m_PrizeSlot = slot;
  m_PrizeAmount = amount;
  m_bAnim = true;
  // A wheel that has closed shows no light, but the turn still ends and its prize shows.
  if (!Root()) OnSpinEnd();
}

void Reward_Time::Light(int slot) {
  // Slot 0 means nothing has been lit yet, so there is no light to put out.
  if (m_LitSlot > 0) SlotObject(m_Slots, m_LitSlot).FindChild("Light").SetActive(false);
  m_LitSlot = slot;
  SlotObject(m_Slots, slot).FindChild("Light").SetActive(true);
  SoundManager::PlaySound("Art/Sound/choujiang");
}

// Runs whenever a turn is under way, even once the day's turns are used up, so that the last turn
// of the day ends and is reported.
void Reward_Time::Update() {
  if (!m_bAnim) return;
  // Time counts double, so a step takes half a second at speed 1 and a thirtieth at speed 15. The
  // timer restarts from 0, so a frame moves the light at most one slot, however long it was.
  m_StepTimer += 2 * Time::deltaTime();
  if (m_StepTimer < 1.0 / m_Speed) return;
  m_StepTimer = 0;
  m_Speed =
      m_StepsLeft >= kSlowingSteps ? std::min(m_Speed + 1, kTopSpeed) : std::max(m_Speed - 1, 1);
  --m_StepsLeft;
  // Slot 5 leads to 6, and 12 wraps to 1.
  Light(m_LitSlot % kSlots + 1);
  if (m_StepsLeft == 0) OnSpinEnd();
}

void Reward_Time::OnSpinEnd() {
  m_Start.SetActive(true);
  // Clearing the flag stops Update and frees the tabs and the close button at once, ahead of the
  // prize.
  m_bAnim = false;
  GGameClientMessages::AskTimeRewardEnd();
  // Slot and amount are bound now, because a new turn may overwrite the members before the delay
  // is over. The light is touched only while the window is open; the prize is not tied to that.
  addTimeCallBack(kPrizeDelaySeconds, WhileOpen(&Reward_Time::PutOutLight, m_PrizeSlot));
  addTimeCallBack(kPrizeDelaySeconds,
                  Callback(&Reward_Time::ShowPrize, m_PrizeSlot, m_PrizeAmount));
}

void Reward_Time::PutOutLight(int slot) {
  if (!m_bAnim && m_LitSlot == slot) SlotObject(m_Slots, slot).FindChild("Light").SetActive(false);
}

/// Carries its own prize, since another turn may have begun by now.
void Reward_Time::ShowPrize(int slot, int amount) {
  const TimeRewardRow* row = TableManager::TableTimeReward().GetElement(slot);
  const ItemRow* item = row ? TableManager::TableItem().GetElement(row->TableId) : nullptr;
  if (!item) return;
  // A box prize opens the chest window, which is not given the amount.
  if (item->Type == ITEMTYPE::TimerRewardBox) {
    GameUI::openUI(UI_SECRET_BOX);
    SoundManager::PlaySound("Art/Sound/bigprize");
  } else {
    Open<TimeResult>().SetItem(item->index, amount);
  }
}

}  // namespace drossmere
