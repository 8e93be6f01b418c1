#pragma once

#include <string_view>

#include "UI/Tips/TipsButton.h"
#include "host/Component.h"
#include "host/PromptManager.h"
#include "host/stores/DataItem.h"
#include "host/tables/LegionShops.h"

namespace drossmere {

/// Describes a piece of equipment, its debris or something in a legion's shop, and offers what can
/// be done with it.
class EquipTips final : public Component {
 public:
  /// Where an owned piece is. Any other value offers nothing.
  enum class Place { Bag = 0, Worn = 1 };
  enum class BuyType { LegionShop, LegionWarShop };

  void Init(const ItemRef& item, Place place);
  /// Describes a kind of piece or debris, with no button.
  void InitByData(const ItemRow& row);
  void InitByLegionShop(const ItemRow& row, const LegionGoodsRow& goods, BuyType buyType);
  void ResetItemInfo();
  void ClearGrid();

 private:
  void OnStart() override;
  void OnHide() override;

  void ShowPiece(const ItemRow& row, const ItemRow* debris);
  void ShowHeading(const ItemRow& row, std::string_view title);
  void ShowAttributes(const ItemRow& row, std::string_view text, bool isWearable);
  void ShowDebrisMarks(const ItemRow* debris, std::string_view count);
  void SetDebrisText(int needed);

  void InitBtn(const ItemInfo& item, const ItemRow& row, Place place);
  void InitDebrisBtn(const ItemInfo& item, const ItemRow& row);
  void AddBtn(std::string_view textKey, TipsButtonColor color, Action onClick);
  void AddSellBtn(const ItemInfo& item, const ItemRow& row);

  void OnClickUse(int itemId);
  void OnClickDemount(int itemId);
  void OnClickCombine(int itemId);
  void OnClickSell(int itemId, const ItemRow* row);
  void OnSellEquip(PromptButton button, int itemId);
  void OnClickBuy(const LegionGoodsRow& goods, BuyType buyType);
  void OnLegionShopBuy(int goodsId);

  ItemRef m_ItemInfo;  ///< Set only while the window shows something that the player owns.
  Object m_Picture;
  Grid m_Grid;
};

}  // namespace drossmere
