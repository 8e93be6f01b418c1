/*
 * Draws the two stored presets as small maps and, on a click, saves into the chosen one or deploys
 * it. SetType decides which of the two a click does, and redraws both maps from DataPveMap. Units
 * are drawn through LookOf, which reduces heroes and corps to a picture and a size in cells.
 */
#include "UI/FIGHTING_MAINUI/FormationSave.h"

#include <algorithm>
#include <string>

#include "Config/Rows.h"
#include "host/FightingManager.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataHero.h"
#include "host/stores/DataPveMap.h"

namespace drossmere {

namespace {

constexpr double kCellSize = 57;
constexpr double kCellGap = 2;

struct UnitLook {
  std::string picture;
  Int2 size;
};

/// A hero who is not owned has no stars, and stars beyond the pictures take the last.
std::string HeroPicture(const HeroRow& hero) {
  const HeroRef owned = DataHero::Instance().GetHeroByTableId(hero.index);
  // The lookup by star count comes first; the last picture is the fallback, and a hero without
  // pictures gives an empty name.
  if (const std::string* picture = hero.FindHeadPicture(owned ? owned->Star : 0)) return *picture;
  return hero.Head.empty() ? "" : hero.Head.back();
}

/// Nothing for a unit without a row.
std::optional<UnitLook> LookOf(const FormationSlotInfo& unit) {
  if (Util::GetFormationDataIsHero(unit)) {
    const auto* hero = Util::GetFormationData<HeroRow>(unit);
    if (hero) return UnitLook{HeroPicture(*hero), hero->Size};
  } else if (const auto* corps = Util::GetFormationData<CorpsRow>(unit)) {
    return UnitLook{corps->Image, corps->Size};
  }
  // Reached when the hero or corps row is not found, which makes ShowPreset skip the unit.
  return std::nullopt;
}

}  // namespace

void FormationSave::OnStart() {
  BindClick("Panel/WindowBg/Close", &FormationSave::OnClickClose);
  BindClick("Panel/Back/BG1", &FormationSave::OnClickPreset, FormationSlot::Preset1);
  BindClick("Panel/Back/BG2", &FormationSave::OnClickPreset, FormationSlot::Preset2);
}

void FormationSave::SetType(Type type) {
  m_Type = type;
  Find<Checkbox>("Panel/WindowBg/Title").SetChecked(type == Type::Save);
  ShowPreset(Find("Panel/Content/Items1"), DataPveMap::Instance().formation1);
  ShowPreset(Find("Panel/Content/Items2"), DataPveMap::Instance().formation2);
}

void FormationSave::ShowPreset(Object container, const Formation& preset) const {
  const Object cellTemplate = Find("Panel/Content/Item");
  // Clears the earlier cells first, so that calling SetType again does not draw units twice.
  container.ClearChildren();
  for (const FormationSlotInfo& unit : preset) {
    const std::optional<UnitLook> look = LookOf(unit);
    if (!look) continue;
    const auto [width, height] = look->size;
    // The icon is a square fitted to the shorter side, so that it is not stretched. A unit of 2 by
    // 3 cells gets a background of 112 by 169 and an icon of 110 by 110.
    const double side = (kCellSize - kCellGap) * std::min(width, height);

    const Object cell = AddRow(container, cellTemplate);
    // Positions count in whole cells, gap included: posX 3 lies at 171.
    cell.SetLocalPosition({kCellSize * unit.posX, kCellSize * unit.posY});
    cell.FindChild("BG").SetLocalScale(
        {kCellSize * width - kCellGap, kCellSize * height - kCellGap, 1});
    const auto icon = cell.FindChild<Sprite>("Icon");
    icon.SetSpriteName(look->picture);
    icon.SetLocalScale({side, side, 1});
  }
}

void FormationSave::OnClickPreset(FormationSlot slot) {
  // Until SetType has been called m_Type is empty, neither test holds, and a click just closes the
  // window.
  if (m_Type == Type::Save) GGameClientMessages::SaveFormation(slot);
  if (m_Type == Type::Load) FightingManager::Instance().LoadFormation(slot);
  OnClickClose();
}

}  // namespace drossmere
