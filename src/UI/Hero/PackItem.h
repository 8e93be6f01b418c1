#pragma once

#include <string>

#include "Enum/EQUIPPART.h"
#include "UI/Tips/EquipTips.h"
#include "host/Component.h"
#include "host/stores/DataHero.h"

namespace drossmere {

/// A cell of the hero screen: a slot that a hero wears, or a place in the equipment bag.
class PackItem final : public Component {
 public:
  using Place = EquipTips::Place;

  /// Where the cell stands; the tips window offers what fits.
  Place m_Type = Place::Bag;

  /// Chooses the picture of an empty slot. Bag cells have none.
  void SetEquipImageBg(EQUIPPART part);
  /// Shows an item, or empties the cell without one. The hint compares a bag item with `hero`.
  void Init(const ItemRef& info, const PlayerHeroInfo* hero);
  /// As `Init`, plainer: the number always shows, with no hint, debris mark, frame or glow.
  void InitItem(const ItemRef& info);
  /// A bag cell's name, which orders the bag.
  static std::string GetItemName(const ItemInfo* info);

  const ItemRef& Item() const { return m_ItemInfo; }

 private:
  void OnStart() override;
  void OnClickSelf();
  void ShowEmpty();
  void ShowPicture(const ItemRow& row);

  ItemRef m_ItemInfo;
  Object m_Item;
  Sprite m_Slot;  ///< Only worn cells have a slot's picture,
  Object m_Free;  ///< and only bag cells a mark of their own while empty.
  Sprite m_Icon;
  Sprite m_Frame;
  Object m_Debris;
  Label m_Number;
  Object m_Hint;
};

}  // namespace drossmere
