#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>

#include "host/Object.h"
#include "host/stores/ActivityAttribute.h"

// What the prize wheels share: where their prizes stand, which slot a prize stops on, and how a
// disc spins to it.

namespace drossmere {

/// Where a prize cell stands on a disc, and how far it is turned.
struct WheelSlot {
  double x = 0;
  double y = 0;
  double angle = 0;
};

inline constexpr double kStartAngle = -15;

/// The 16 slots of the draw activity's wheel and of its preview, clockwise from the top.
inline constexpr std::array<WheelSlot, 16> kActivityWheelSlots = [] {
  constexpr double kPlaces[16][2]{{45, 235},   {135, 205},   {205, 135},   {235, 45},
                                  {235, -45},  {205, -135},  {135, -205},  {45, -235},
                                  {-45, -235}, {-135, -205}, {-205, -135}, {-235, -45},
                                  {-235, 45},  {-205, 135},  {-135, 205},  {-45, 235}};
  std::array<WheelSlot, 16> slots{};
  for (std::size_t k = 0; k < slots.size(); ++k) {
    slots[k] = {kPlaces[k][0], kPlaces[k][1], kStartAngle - 22.5 * static_cast<double>(k)};
  }
  return slots;
}();

/// The activity list's preview of a draw shares the wheel's slots.
inline constexpr const auto& kPreviewSlots = kActivityWheelSlots;

/// The 8 slots of the wheel after a battle, clockwise from the top.
inline constexpr std::array<WheelSlot, 8> kPveWheelSlots{{{55, 130, 340},
                                                          {130, 55, 295},
                                                          {130, -55, 250},
                                                          {55, -130, 205},
                                                          {-55, -130, 160},
                                                          {-130, -55, 115},
                                                          {-130, 55, 70},
                                                          {-55, 130, 25}}};

/// Whether a prize's id names a corps type rather than an item.
bool IsCorpsPrize(int id);

/// A prize's cell, made from its template under `container` and placed at slot `index` (from 0): a
/// corps shows on its backing, an item as it is. Neither shows its amount.
Object AddPrizeCell(Object container, int prizeId, std::span<const WheelSlot> slots,
                    std::size_t index);

/// Names a cell made from the prize template for its slot, and places it there.
void PlaceOnWheel(Object cell, std::span<const WheelSlot> slots, std::size_t index);

/// The prizes that have a slot: the first of the list, as many as the wheel has slots.
std::span<const ActivityInfo::Entry> PlacedPrizes(std::span<const ActivityInfo::Entry> prizes,
                                                  std::size_t slots);

/// The index from 0 of the first placed prize of that id and amount. With none, the log is told and
/// nothing comes back.
std::optional<int> FindStopSlot(std::span<const ActivityInfo::Entry> placed, int id, int amount);

/// A disc that speeds up, then eases to a stop with a chosen slot under the top, and the lamps
/// around it, which swap while it stands still.
class PrizeWheel {
 public:
  PrizeWheel(int slots, double easeSeconds)
      : m_SlotWidth(360.0 / slots), m_EaseSeconds(easeSeconds) {}

  /// For each opening: the wheel stands still.
  void Bind(Object disc, Object lamps);
  /// Spins from where the disc stands to slot `stopIndex` + 1, in place of any spin under way.
  /// `onEnd` runs once, when the disc has stopped, unless the disc is gone or spun again.
  void Start(int stopIndex, Action onEnd);
  /// After the end step.
  void Stand() { m_Stage = Stage::Idle; }
  /// Each frame.
  void Update();

  bool IsIdle() const { return m_Stage == Stage::Idle; }

 private:
  enum class Stage { Idle, Accelerating, Easing };

  void SwapLamps();

  double m_SlotWidth;
  double m_EaseSeconds;
  Object m_Disc;
  Object m_Lamps;
  Stage m_Stage = Stage::Idle;
  double m_Speed = 0;  ///< Degrees a second.
  double m_EarliestEnd = 0;
  int m_StopIndex = 0;
  Action m_OnEnd;
  bool m_LampsOn = false;
  double m_LastSwap = 0;
};

}  // namespace drossmere
