#pragma once

#include "UI/BuildShop/ShopCard.h"
#include "host/tables/Buildings.h"
#include "host/tables/Construction.h"

namespace drossmere {

/// A construction card: what one more building of a kind costs and takes.
class ShopItem final : public ShopCard {
 public:
  /// False when the kind should have no card.
  [[nodiscard]] bool Instantiate(int tableId);
  void UpdateMoney() override;

 private:
  void OnStart() override;
  void ShowAvailability(const BuildAllowance& allowance);
  bool IsAtLimit() const { return m_BuildNowNum >= m_BuildMaxNum; }

  void OnClickCreateBuild();
  void ExplainLimit() const;
  void StartBuilding();
  void OnClickHint();

  int m_TableId = 0;  ///< 0 until the card is filled.
  const BuildingRow* building = nullptr;
  const BuildingLevelRow* buildDataBase = nullptr;  ///< Of the level to be built.
  int m_BuildNowNum = 0;
  int m_BuildMaxNum = 0;
};

}  // namespace drossmere
