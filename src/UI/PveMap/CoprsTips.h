#pragma once

#include "host/Component.h"
#include "host/tables/Units.h"

namespace drossmere {

/// The figures of a corps or a hero, until the next touch. The host opens, fills and places it.
class CoprsTips final : public Component {
 public:
  /// An id without a row fills nothing.
  void Init(int tableId, bool isHero);
  /// The same, with the unit's present figures in place of the table's.
  void InitData(int tableId, bool isHero, int hp, int attack, int armor);
  /// Puts the panel beside a point of the scene.
  void SetPos(Vector3 position);

 private:
  void Fill(const UnitRow& unit, int hp, int attack, int armor);
};

}  // namespace drossmere
