#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "UI/BuildShop/ShopGoods.h"
#include "host/Component.h"

namespace drossmere {

/// The shop: basic and military buildings, goods, and products for real money.
class BuildShop final : public Component {
 public:
  // Deep links, for the frame after `openUI`. The showing that follows keeps their tab.

  void OnOpenProp();
  void OnOpenRecharge();

  /// The host's answer to a purchase of goods, with their new counts.
  void UpdateOneCommodity(int index, int count, int maxCount);

 private:
  struct Tab {
    void Clear() const;
    /// Adds a copy of a card's template, by which the tab can be dragged.
    template <class Card>
    std::shared_ptr<Card> Add(Object cardTemplate, std::string_view name) const;
    void Arrange() const;

    Checkbox box;
    ScrollPanel panel;
    Grid grid;
  };

  /// The card of an entry of the shop's list.
  struct Commodity {
    int Id;
    std::shared_ptr<ShopGoods> Item;
  };

  using Fill = void (BuildShop::*)();

  void OnStart() override;
  void OnShow() override;
  /// Renews the badges and starts on the basic tab.
  void Instantiate();
  Tab BindTab(int number, std::string_view page, Fill fill);
  void OnTabChanged(bool checked, Fill fill);
  /// Selects a tab, which fills it. If it is selected already, `refresh` runs instead.
  void Select(const Tab& tab, Fill refresh);

  void OnClickBasicBuild();
  void OnClickWarBuild();
  void FillBuildings(const Tab& tab, int shopType);
  void OnClickShop();
  std::shared_ptr<ShopGoods> AddGoods(const CommodityRow& row, std::string_view name);
  void OnClickRecharge();

  void OnMoneyChanged();
  void UpdateShowItems();

  void UpdateBanner();
  void OnClickBanner();
  void OnPlaneGone();

  Tab m_Basic;
  Tab m_Military;
  Tab m_Prop;
  Tab m_Shop;
  Object m_ShopItem;  ///< The template of a goods card.
  Object m_PlanPanel;
  Object m_Air;
  std::vector<Commodity> m_Commoditys;
  /// The cards that were filled last with a price in game currency.
  std::vector<std::shared_ptr<ShopCard>> m_ShowItems;
  bool m_OnShow = true;  ///< The next showing starts on the basic tab.
  bool m_AirAnim = false;
};

}  // namespace drossmere
