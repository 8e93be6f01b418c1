/*
 * Places prize cells on a disc, finds the slot of a won prize and spins the disc to it. Start only
 * arms the spin; Update then turns the disc frame by frame and hands the last stretch to a tween,
 * which runs the caller's action when it finishes. The stage stays at Easing until the owner calls
 * Stand, and the lamps swap only while it is Idle.
 */
#include "UI/UI_ACTIVITY/PrizeWheel.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "host/ClockManager.h"
#include "host/Common.h"
#include "host/ResourceManager.h"
#include "host/Text.h"
#include "host/Tween.h"
#include "host/Widgets.h"
#include "host/logger.h"
#include "host/tables/Items.h"

namespace drossmere {

namespace {

constexpr double kTopSpeed = 700;
constexpr double kAcceleration = 1000;
constexpr double kTurnsToStop = 3;
constexpr double kLampSeconds = 0.8;
constexpr int kLampsOfAColour = 8;
constexpr const char* kPrizeCell = "Prog/Template/ActivityItem";

}  // namespace

bool IsCorpsPrize(int id) {
  // Both ends of the range count as corps.
  return id >= Common::ZHUANLUN_CORPS_ID_MIN && id <= Common::ZHUANLUN_CORPS_ID_MAX;
}

Object AddPrizeCell(Object container, int prizeId, std::span<const WheelSlot> slots,
                    std::size_t index) {
  const Object cell = ResourceManager::InstantiateGameObjectFromResource(kPrizeCell, container);
  const ItemRow* item = TableManager::TableItem().GetElement(prizeId);
  const std::string picture = item ? item->Image : "";
  const bool isCorps = IsCorpsPrize(prizeId);
  for (const char* part : {"IconCorp", "CorpsBg"}) {
    const auto sprite = cell.FindChild<Sprite>(part);
    sprite.SetActive(isCorps);
    if (isCorps) sprite.SetSpriteName(picture);
  }
  const auto icon = cell.FindChild<Sprite>("Icon");
  icon.SetActive(!isCorps);
  if (!isCorps) icon.SetSpriteName(picture);
  PlaceOnWheel(cell, slots, index);
  return cell;
}

void PlaceOnWheel(Object cell, std::span<const WheelSlot> slots, std::size_t index) {
  // The index is not checked here: it must be below slots.size(), which callers ensure by cutting
  // their list with PlacedPrizes. Index 0 is named Slot01.
  const WheelSlot& slot = slots[index];
  cell.SetName(Join("Slot", ZeroPadded(static_cast<std::int64_t>(index) + 1, 2)));
  cell.SetLocalPosition({slot.x, slot.y, 0});
  cell.SetLocalEulerAngles({0, 0, slot.angle});
}

std::span<const ActivityInfo::Entry> PlacedPrizes(std::span<const ActivityInfo::Entry> prizes,
                                                  std::size_t slots) {
  return prizes.first(std::min(prizes.size(), slots));
}

std::optional<int> FindStopSlot(std::span<const ActivityInfo::Entry> placed, int id, int amount) {
  const auto found = std::find_if(placed.begin(), placed.end(), [=](const auto& prize) {
    // The amount must match too, as one item can stand in several slots with different amounts.
    return prize.val1 == id && prize.val2 == amount;
  });
  if (found != placed.end()) return static_cast<int>(found - placed.begin());
  logger::error(Join("The wheel has no slot for prize ", id, " x ", amount));
  return std::nullopt;
}

void PrizeWheel::Bind(Object disc, Object lamps) {
  m_Disc = disc;
  m_Lamps = lamps;
  m_Stage = Stage::Idle;
  m_OnEnd = nullptr;
  // Each opening starts from its layout, where the lamps are off.
  m_LampsOn = false;
  m_LastSwap = Time::time();
}

void PrizeWheel::Start(int stopIndex, Action onEnd) {
  // An ease left from an earlier spin would turn the disc at the same time as Update does.
  Tween(m_Disc, TweenKind::Angle).Stop();
  m_Stage = Stage::Accelerating;
  m_Speed = 0;
  m_EarliestEnd = Time::time();
  m_StopIndex = stopIndex;
  m_OnEnd = std::move(onEnd);
}

void PrizeWheel::Update() {
  if (m_Stage == Stage::Idle) {
    if (Time::time() - m_LastSwap > kLampSeconds) SwapLamps();
    return;
  }
  if (m_Stage != Stage::Accelerating) return;

  const double dt = Time::deltaTime();
  // The disc moves at the old speed before the speed grows, so the first step is 0. Full speed
  // comes after 700 / 1000 = 0.7 seconds.
  m_Disc.SetLocalEulerAngles({0, 0, m_Disc.GetLocalEulerAngles().z - m_Speed * dt});
  if (m_Speed < kTopSpeed) m_Speed = std::min(kTopSpeed, m_Speed + kAcceleration * dt);

  const double angle = m_Disc.GetLocalEulerAngles().z;
  if (Time::time() <= m_EarliestEnd || angle <= m_StopIndex * m_SlotWidth) return;
  m_Stage = Stage::Easing;
  // The half slot brings the middle of the slot to the top. For index 3 of 16 the ease waits for
  // an angle above 3 * 22.5 = 67.5, then runs to 78.75 - 1080 = -1001.25. The stop is below the
  // present angle, so the disc keeps its direction.
  const double stop = (m_StopIndex + 0.5) * m_SlotWidth - kTurnsToStop * 360;
  // The exchange empties m_OnEnd, so the action belongs to this one ease.
  TweenAngle(m_Disc, m_EaseSeconds, angle, stop)
      .SetTweenMethod(TweenMethod::EaseOut)
      .OnFinished(std::exchange(m_OnEnd, nullptr));
}

void PrizeWheel::SwapLamps() {
  m_LastSwap = Time::time();
  m_LampsOn = !m_LampsOn;
  const char* const lit = m_LampsOn ? "choujiang_deng01" : "choujiang_deng02";
  const char* const dark = m_LampsOn ? "choujiang_deng02" : "choujiang_deng01";
  for (int lamp = 1; lamp <= kLampsOfAColour; ++lamp) {
    m_Lamps.FindChild<Sprite>(Join("Red/", lamp)).SetSpriteName(lit);
    m_Lamps.FindChild<Sprite>(Join("Green/", lamp)).SetSpriteName(dark);
  }
}

}  // namespace drossmere
