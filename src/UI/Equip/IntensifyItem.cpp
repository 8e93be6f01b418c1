/*
 * Fills a strengthen cell by giving GearCell a sort name and an amount flag that depend on the
 * kind, then marking worn pieces.
 */
#include "UI/Equip/IntensifyItem.h"

#include "UI/Hero/GearRules.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

void IntensifyItem::Init(const ItemRef& info, Kind kind) {
  m_Type = kind;
  Find("Worn").SetActive(false);
  const ItemRow* const row = info ? info->Data() : nullptr;
  if (!row) return ShowEmpty();
  std::string name(kStoneCellName);
  if (kind != Kind::Material) {
    const bool sortsWorn = PlayerInfo::Instance().Level >= kWornFirstLevel;
    // At level 9 both kinds get an empty prefix and mix; at 10, "0_" sorts before "1_".
    name = ItemSortName(*row, sortsWorn ? (kind == Kind::Worn ? "0_" : "1_") : "");
  }
  ShowItem(info, name, kind == Kind::Material);
  Find("Worn").SetActive(kind == Kind::Worn);
}

}  // namespace drossmere
