#include "UI/PveMap/CoprsTips.h"

#include <algorithm>

#include "Config/Units.h"
#include "host/TABLE.h"
#include "host/Util.h"

namespace drossmere {

namespace {

/// Any higher and the panel would leave the screen.
constexpr double kMaxHeight = 100;
constexpr double kLeftOffset = 190;

const UnitRow* FindUnit(int tableId, bool isHero) {
  if (isHero) return TableManager::TableHero().GetElement(tableId);
  return TableManager::TableCorps().GetElement(tableId);
}

}  // namespace

void CoprsTips::Init(int tableId, bool isHero) {
  const UnitRow* unit = FindUnit(tableId, isHero);
  if (unit) Fill(*unit, unit->Hp, unit->Attack, unit->Armor);
}

void CoprsTips::InitData(int tableId, bool isHero, int hp, int attack, int armor) {
  const UnitRow* unit = FindUnit(tableId, isHero);
  if (unit) Fill(*unit, hp, attack, armor);
}

void CoprsTips::Fill(const UnitRow& unit, int hp, int attack, int armor) {
  // The shield would close whichever window is on top instead.
  if (!Root()) return;

  Find<Label>("Panel/Name").SetLabelText(unit.Name);
  const Object lines = Find("Panel/Grid");
  lines.FindChild<Label>("Info1/Label").SetLabel(AttackTypeName(unit.AttackType), attack);
  lines.FindChild<Label>("Info2/Label").SetLabel(ArmorTypeName(unit.ArmorType), armor);
  ShowUnitTypeIcons(lines.FindChild<Sprite>("Info1/Icon"), lines.FindChild<Sprite>("Info2/Icon"),
                    unit);
  // A unit whose hit points the host does not know shows no such line.
  const bool knowsHp = !TABLE::IsInvalidInt32(hp);
  lines.FindChild("Info3").SetActive(knowsHp);
  if (knowsHp) lines.FindChild<Label>("Info3/Label").SetLabel(hp);
  lines.FindChild<Label>("Info4/Label").SetLabel(unit.AttackDistance);
  GameUI::OpenShield();
}

void CoprsTips::SetPos(Vector3 position) {
  const Object panel = Find("Panel");
  panel.SetPosition(position);
  const Vector3 local = panel.GetLocalPosition();
  panel.SetLocalPosition({local.x - kLeftOffset, std::min(local.y, kMaxHeight), local.z});
}

}  // namespace drossmere
