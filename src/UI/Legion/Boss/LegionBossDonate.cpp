/*
 * Lets the player tap units into a donation for the legion's boss. Init lists the corps types that
 * the player holds and keeps an Entry for each row, with its count label, so that a tap rewrites
 * one label and not the whole list. Each accepted tap is also recorded in DataLegion at once, and
 * the Donate button then sends its message without passing a list.
 */
#include "UI/Legion/Boss/LegionBossDonate.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "Config/Rows.h"
#include "host/GGameClientMessages.h"
#include "host/Text.h"
#include "host/Util.h"
#include "host/stores/DataLegion.h"

namespace drossmere {

namespace {

/// A player's donations are shown against this, and one visit takes units up to it.
constexpr int kPlayerDonateCap = 200;
/// Scrolling stays off while the list shows no more rows than this.
constexpr int kRowsThatFit = 3;

}  // namespace

void LegionBossDonate::OnStart() {
  m_Entries.clear();
  m_VisitValue = 0;
  BindClick("Panel/Bg/Close", &LegionBossDonate::OnClickClose);
  BindClick("Panel/Donate", &LegionBossDonate::OnClickDonate);
}

void LegionBossDonate::OnShow() {
  // A new visit starts from zero, both in units chosen and in their summed value.
  m_Entries.clear();
  m_VisitValue = 0;
  Init();
}

void LegionBossDonate::OnHide() { m_Entries.clear(); }

void LegionBossDonate::Init() {
  std::vector<PlayerCorpsInfo> held;
  // Types with no units left get no row, as nothing could be chosen from them.
  for (const PlayerCorpsInfo& corps : CorpsAttribute::InfoArray()) {
    if (corps.Count > 0) held.push_back(corps);
  }
  m_Entries.clear();
  const Grid grid = Find<Grid>("Panel/Scroll/Grid");
  FillGrid(
      grid, Find("Panel/Item"), held,
      [](const PlayerCorpsInfo& corps) {
        return Join("Copy", ZeroPadded(corps.Data->index, 10), "_");
      },
      [this](Object row, const PlayerCorpsInfo& corps) {
        row.FindChild<Sprite>("Icon").SetSpriteName(corps.Data->Image);
        const auto count = row.FindChild<Label>("Count");
        count.SetLabel(0, corps.Count);
        BindClick(row, &LegionBossDonate::OnClickItem, corps.Data->index);
        m_Entries.push_back({corps, 0, count});
      });
  Util::ClosePanelSlide(kRowsThatFit, grid, Find<ScrollPanel>("Panel/Scroll"));
  Find<Label>("Panel/Visit").SetLabel(m_VisitValue);
  ShowPlayerDonate();
}

// Rows are known by the index of their corps data, the value bound to the click in Init.
void LegionBossDonate::OnClickItem(int corpsIndex) {
  const auto entry = std::find_if(m_Entries.begin(), m_Entries.end(), [corpsIndex](const Entry& e) {
    return e.corps.Data->index == corpsIndex;
  });
  if (entry == m_Entries.end()) return;
  // The cap is tested before the unit's value is added, so the last unit may pass it: at 195 a
  // unit worth 20 is taken and makes 215, and the next tap is refused.
  if (entry->chosen >= entry->corps.Count || m_VisitValue >= kPlayerDonateCap) return;
  ++entry->chosen;
  entry->count.SetLabel(entry->chosen, entry->corps.Count);
  m_VisitValue += entry->corps.Data->SoldierVal;
  Find<Label>("Panel/Visit").SetLabel(m_VisitValue);
  ShowPlayerDonate();
  DataLegion::Instance().AddDonateArray(entry->corps.TableId, 1);
}

void LegionBossDonate::ShowPlayerDonate() {
  // Widened before the addition, so that the sum cannot overflow an int. The display stops at the
  // cap: 150 given earlier and 80 in this visit show as 200 of 200.
  const std::int64_t given =
      std::int64_t{DataLegion::Instance().SelfLegionBossDonate} + m_VisitValue;
  Find<Label>("Panel/Player")
      .SetLabel(std::min<std::int64_t>(given, kPlayerDonateCap), kPlayerDonateCap);
}

void LegionBossDonate::OnClickDonate() {
  GGameClientMessages::OnLegionBossDonate();
  OnClickClose();
}

}  // namespace drossmere
