#pragma once

#include <vector>

#include "host/Fields.h"
#include "host/tables/Units.h"

namespace drossmere {

/// One unit of a saved formation.
struct FormationSlotInfo {
  int posX = 0;
  int posY = 0;
  int tableId = 0;
  bool isHero = false;
};
FIELDS(FormationSlotInfo, posX, posY, tableId, isHero);

using Formation = std::vector<FormationSlotInfo>;

/// Where a formation is saved.
enum class FormationSlot { Preset1 = 0, Preset2 = 1, Defence = 2 };

namespace Util {

bool GetFormationDataIsHero(const FormationSlotInfo& unit);
/// The unit's row, of the kind that it is; null when the table has none.
template <class Row>
const Row* GetFormationData(const FormationSlotInfo& unit);
template <>
const CorpsRow* GetFormationData(const FormationSlotInfo& unit);
template <>
const HeroRow* GetFormationData(const FormationSlotInfo& unit);

}  // namespace Util

}  // namespace drossmere
