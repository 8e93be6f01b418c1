#pragma once

#include <functional>

#include "host/Component.h"
#include "host/tables/Medals.h"

namespace drossmere {

/// A card: a hero's medal, owned or still locked, or a stack of medal-type items to feed a medal.
class MedalItem final : public Component {
 public:
  /// Told the medal id of a tapped medal card.
  using OnMedal = std::function<void(int medalId)>;
  /// Told a unit chosen or put back: the item's table id, whether it was added, the units chosen
  /// now and the stack's `ItemId`.
  using OnMaterial = std::function<void(int tableId, bool added, int chosen, int itemId)>;

  enum class Lock { Open = 0, Level = 1, Price = 2 };

  /// A medal card. One that is not owned shows what unlocks it, while anything does.
  void Init(int heroTableId, int medalId, int level, int grade, bool owned);
  /// A material card.
  void InitMaterial(int tableId, int itemId, int number);
  void SetClick(OnMedal onMedal) { m_OnMedal = std::move(onMedal); }
  void SetClick(OnMaterial onMaterial) { m_OnMaterial = std::move(onMaterial); }

  /// Level and grade from the hero's medal, if the hero has it.
  void UpdateLevel();
  /// Unlocked once the hero has the medal.
  void UpdateOpen();
  /// The unlock price again, in the colour of what the player holds.
  void UpdateMoneyColor();
  void UpdateUse();

 private:
  void OnStart() override;
  void ShowLock(const MedalAttributeRow& medal);
  void ShowPrice(const MedalAttributeRow& medal);
  void OnClickSelf();
  void OnClickDel();

  int m_HeroId = 0;
  int m_TableId = 0;
  int m_ItemId = 0;
  int m_MaxNum = 0;
  int m_useNum = 0;
  bool m_bState = false;
  Lock m_State = Lock::Open;
  OnMedal m_OnMedal;
  OnMaterial m_OnMaterial;
};

}  // namespace drossmere
