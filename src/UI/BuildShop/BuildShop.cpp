/*
 * Fills the shop's four tabs with cards and keeps their prices in step with the player's coins and
 * gold. Checking a tab's box runs that tab's fill method, which empties the grid, adds cards from
 * a template and lays them out. Cards priced in game currency are also kept in m_ShowItems, which
 * every building or goods fill rebuilds, so a change of money redraws the latest of them. OnStart
 * must run first, as it finds the tabs and the goods template that all fills use.
 */
#include "UI/BuildShop/BuildShop.h"

#include <string>
#include <utility>

#include "Config/Rows.h"
#include "UI/BuildShop/ShopItem.h"
#include "host/ChangeItemInfo.h"
#include "host/Common.h"
#include "host/TABLE.h"
#include "host/Tween.h"
#include "host/Util.h"
#include "host/stores/BuildStore.h"
#include "host/stores/DataCountInfo.h"
#include "host/stores/PlayerInfo.h"
#include "host/stores/ShopAttribute.h"
#include "host/stores/ValueAttribute.h"

namespace drossmere {

namespace {

constexpr int kBasicBuildings = 1;
constexpr int kMilitaryBuildings = 2;
constexpr int kCardsThatFit = 3;

constexpr double kFlightSeconds = 1;
// The flight ends at y 0 and z -15. OnPlaneGone puts back x alone, so the other two coordinates
// stay as they are here.
constexpr Vector3 kOffScreen{-1000, 0, -15};

// The grids sort their cards by name.

/// Military buildings stand in the order of the level that allows the first of them.
std::string MilitaryCardName(int tableId) {
  // Names are compared as text, so the level is padded to two digits: level 3 of building 205
  // gives "Build_03_205", which sorts before "Build_10_...". A building without a limit row or
  // level counts as level 0 and comes first.
  const BuildNumLimitRow* limit = TableManager::TableBuildNumLimit().GetElement(tableId);
  const bool hasLevel = limit && !limit->Arrays.empty() && !limit->Arrays.front().empty();
  const int level = hasLevel ? TABLE::ValueOr(limit->Arrays.front().front().field3, 0) : 0;
  return Join("Build_", ZeroPadded(level, 2), "_", tableId);
}

/// Discounts come first, then limited sales, then the rest.
std::string GoodsCardName(const CommodityRow& listed, const CommodityRow& shown) {
  // The group digit leads, then ten digits of place, so the text order is the numeric order. A
  // discounted entry with index 12 becomes "ItemGoods_00000000012", and unreduced goods with Sort
  // 7 become "ItemGoods_20000000007".
  const auto name = [](int group, int place) {
    return Join("ItemGoods_", group, ZeroPadded(place, 10));
  };
  // Sales are looked up by the listed row, while the ordinary place comes from the row now on
  // offer, which may be a later step of a price series.
  if (SaleOf(ACTIVETYPE::ACTIVE_SHOP_OFF_SALE, listed)) return name(0, listed.index);
  if (SaleOf(ACTIVETYPE::ACTIVE_LIMITED_SALE, listed)) return name(1, listed.index);
  return name(2, TABLE::ValueOr(shown.Sort, 0));
}

}  // namespace

void BuildShop::Tab::Clear() const {
  grid.ClearChildren();
  panel.ResetPosition();
}

template <class Card>
std::shared_ptr<Card> BuildShop::Tab::Add(Object cardTemplate, std::string_view name) const {
  std::shared_ptr<Card> card = AddRow<Card>(grid, cardTemplate, name);
  panel.DragWith(card->Root());
  return card;
}

void BuildShop::Tab::Arrange() const {
  grid.Reposition();
  Util::ClosePanelSlide(kCardsThatFit, grid, panel);
}

void BuildShop::OnStart() {
  m_Commoditys.clear();
  m_ShowItems.clear();
  m_OnShow = true;
  m_AirAnim = false;

  m_PlanPanel = Find("Panel/PlanPanel");
  m_Air = Find("Panel/PlanPanel/Air");
  m_ShopItem = Find("Panel/ShopItem");
  const auto currencyIcon = m_ShopItem.FindChild<Sprite>("Money/Image");
  currencyIcon.SetAtlas(kItemAtlas);
  // These settings are made on the template, so each goods card copied from it later has them
  // already.
  currencyIcon.SetLocalPositionZ(-2);

  BindClick("Panel/WindowBg/Close", &BuildShop::OnClickClose);
  BindClick("Panel/PlanPanel/Collider", &BuildShop::OnClickBanner);
  m_Basic = BindTab(1, "Basic", &BuildShop::OnClickBasicBuild);
  m_Military = BindTab(2, "Military", &BuildShop::OnClickWarBuild);
  m_Prop = BindTab(3, "Prop", &BuildShop::OnClickShop);
  m_Shop = BindTab(4, "Shopping", &BuildShop::OnClickRecharge);
  m_Basic.box.SetChecked(true);

  ChangeItemInfo::Add(ITEM_ID::MONEY, Root(), Callback(&BuildShop::OnMoneyChanged));
  ChangeItemInfo::Add(ITEM_ID::GOLD, Root(), Callback(&BuildShop::UpdateShowItems));
  ChangeItemInfo::Add(ITEM_ID::GOLD, Find<Label>("Panel/SelfInfo/Glod/Label"));
  const ValueAttribute& values = ValueAttribute::Instance();
  Util::ValueAddLabel(values.BasecValue, m_Basic.box.FindChild<Label>("Num/Label"));
  Util::ValueAddLabel(values.MilitaryValue, m_Military.box.FindChild<Label>("Num/Label"));
}

BuildShop::Tab BuildShop::BindTab(int number, std::string_view page, Fill fill) {
  const auto box = Find<Checkbox>(Join("Panel/LeftTable/Button_", number));
  // The tab's fill method travels with the callback, so one handler serves all four boxes.
  box.OnChange(Callback(&BuildShop::OnTabChanged, fill));
  const auto panel = Find<ScrollPanel>(Join("Panel/Tables/", page, "/Panel"));
  return {box, panel, panel.FindChild<Grid>("Grid")};
}

void BuildShop::OnTabChanged(bool checked, Fill fill) {
  // The box that loses its check is ignored; only the newly checked one fills its page.
  if (checked) std::invoke(fill, this);
}

void BuildShop::Select(const Tab& tab, Fill refresh) {
  if (tab.box.IsChecked()) {
    std::invoke(refresh, this);
  } else {
    tab.box.SetChecked(true);
  }
}

void BuildShop::OnShow() {
  // Reads the flag and sets it again in one step. After a deep link it is false, so this one
  // showing keeps the linked tab and the next starts on the basic tab.
  if (std::exchange(m_OnShow, true)) Instantiate();
}

void BuildShop::Instantiate() {
  const ValueAttribute& values = ValueAttribute::Instance();
  values.BasecValue.Set(BuildStore::CanBuildNum(kBasicBuildings));
  values.MilitaryValue.Set(BuildStore::CanBuildNum(kMilitaryBuildings));
  // A flight that never reached OnPlaneGone would leave the flag set, and the banner would then
  // ignore clicks.
  m_AirAnim = false;
  Select(m_Basic, &BuildShop::OnClickBasicBuild);
}

void BuildShop::OnOpenProp() {
  Select(m_Prop, &BuildShop::OnClickShop);
  m_OnShow = false;
}

void BuildShop::OnOpenRecharge() {
  // When this tab is already selected, its product cards are kept and only the banner is renewed.
  Select(m_Shop, &BuildShop::UpdateBanner);
  m_OnShow = false;
}

void BuildShop::OnClickBasicBuild() { FillBuildings(m_Basic, kBasicBuildings); }

void BuildShop::OnClickWarBuild() { FillBuildings(m_Military, kMilitaryBuildings); }

void BuildShop::FillBuildings(const Tab& tab, int shopType) {
  m_PlanPanel.SetActive(false);
  tab.Clear();
  // The list shares ownership of the cards, so it must be emptied along with the grid, or money
  // changes would go on updating cards that are gone.
  m_ShowItems.clear();
  const Object cardTemplate = Find("Panel/Item");
  for (const BuildingRow& kind : TableManager::TableBuilding().Datas()) {
    if (kind.ShopType != shopType || BuildStore::IsBuildLimit(kind.index)) continue;
    const std::string name =
        shopType == kMilitaryBuildings ? MilitaryCardName(kind.index) : Join("Build", kind.index);
    const auto card = tab.Add<ShopItem>(cardTemplate, name);
    // The card decides itself whether it can be offered. A refused one is destroyed at once, so
    // that Arrange does not leave a gap for it.
    if (card->Instantiate(kind.index)) {
      m_ShowItems.push_back(card);
    } else {
      card->Root().DestroyImmediate();
    }
  }
  tab.Arrange();
}

void BuildShop::OnClickShop() {
  m_PlanPanel.SetActive(false);
  m_Prop.Clear();
  m_ShowItems.clear();
  m_Commoditys.clear();
  // The bare name "ItemGoods_0" is a prefix of every discounted card's name, so the queue card
  // sorts ahead of them all.
  if (const CommodityRow* queue = NextQueueGoods()) AddGoods(*queue, "ItemGoods_0");
  for (const ShopGoodsInfo& entry : ShopAttribute::ShopList()) {
    // Queue goods in the list are passed over, because the card above already stands for them. An
    // entry without a row, or whose series lacks the next step, gets no card either.
    const CommodityRow* listed = entry.ItemId > kLastQueueGoods ? entry.Data() : nullptr;
    const CommodityRow* shown = listed ? GoodsAfter(*listed, entry.BuyCount) : nullptr;
    if (!shown) continue;
    const auto card = AddGoods(*shown, GoodsCardName(*listed, *shown));
    card->SetCount(entry.BuyCount, entry.SurplusCount);
    // The listed id is stored, not that of the row shown. It stays the same as a price series
    // advances, so UpdateOneCommodity can still find the card.
    m_Commoditys.push_back({entry.ItemId, card});
  }
  m_Prop.Arrange();
}

std::shared_ptr<ShopGoods> BuildShop::AddGoods(const CommodityRow& row, std::string_view name) {
  auto card = m_Prop.Add<ShopGoods>(m_ShopItem, name);
  card->Instantiate(row);
  // The card joins m_ShowItems after it is filled, so UpdateShowItems meets only cards that have
  // an offer.
  m_ShowItems.push_back(card);
  return card;
}

void BuildShop::UpdateOneCommodity(int index, int count, int maxCount) {
  const CommodityRow* bought = TableManager::Tablecommodity().GetElement(index);
  if (!bought) return;
  // The bought goods move on to the row that follows the new count. If the series has no such row,
  // their card stays as it was.
  for (const auto& [id, card] : m_Commoditys) {
    if (id != index) {
      // The other coin packs now have less room to fill.
      if (bought->Type == COMMODITY_TYPE::MONEY) card->Refill();
    } else if (const CommodityRow* shown = GoodsAfter(*bought, count)) {
      card->Instantiate(*shown);
      card->SetCount(count, maxCount);
    }
  }
}

void BuildShop::OnClickRecharge() {
  UpdateBanner();
  m_Shop.Clear();
  int number = 0;
  for (const StoreProductInfo& product : Platform::Recharge::Datas()) {
    // Products whose id contains the month card name get no card here and use up no number.
    if (product.index.find(Common::MONTH_CARD_NAME) != std::string::npos) continue;
    // Six padded digits keep the platform's order when the grid sorts by name: "Item000009" comes
    // before "Item000010".
    m_Shop.Add<ShopGoods>(m_ShopItem, "Item" + ZeroPadded(number++, 6))->InitRecharge(product);
  }
  m_Shop.Arrange();
}

void BuildShop::OnMoneyChanged() {
  Find<Label>("Panel/SelfInfo/Money/Label")
      .SetLabelText(Util::GetMoneyString(PlayerInfo::Instance().Money()));
  UpdateShowItems();
}

void BuildShop::UpdateShowItems() {
  for (const auto& card : m_ShowItems) card->UpdateMoney();
}

void BuildShop::UpdateBanner() {
  // The banner is meant for players without a recharge, so it goes after the first one.
  m_PlanPanel.SetActive(DataCountInfo::getCount(Counter::RechargesMade) == 0);
}

void BuildShop::OnClickBanner() {
  // Clicks during the flight are dropped, so it cannot be started twice.
  if (std::exchange(m_AirAnim, true)) return;
  Util::TweenPositionBegin(m_Air, kFlightSeconds, kOffScreen)
      .OnFinished(WhileOpen(&BuildShop::OnPlaneGone));
}

void BuildShop::OnPlaneGone() {
  m_PlanPanel.SetActive(false);
  // The plane goes back to its place while the panel is hidden, ready for the next time the banner
  // is shown.
  m_Air.SetLocalPositionX(0);
  m_AirAnim = false;
}

}  // namespace drossmere
