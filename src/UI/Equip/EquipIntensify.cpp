/*
 * Runs the strengthen tab around one selection, m_SelItem. A tap on a cell goes through OnTapCell
 * to OnSelEquip, which fills the left side with the piece's needs, attributes and experience. The
 * button checks material, then coins, and sends only the item's id; the levels and experience
 * shown are read from the item and not worked out here. The answer comes back through
 * IntensifyResult, which plays an effect, and UpdateLeftItem, which runs OnSelEquip again. m_Type
 * tells that second pass from a tap, so that the bar moves differently.
 */
#include "UI/Equip/EquipIntensify.h"

#include <algorithm>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "Config/Looks.h"
#include "Config/Rows.h"
#include "UI/Equip/IntensifyItem.h"
#include "UI/Hero/GearRules.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/LuaManager.h"
#include "host/QFGame.h"
#include "host/TABLE.h"
#include "host/Tween.h"
#include "host/Util.h"
#include "host/tables/Heroes.h"
#include "host/tables/Units.h"

namespace drossmere {

namespace {

constexpr PromptType kAtTopLevel{600211};
constexpr PromptType kBuyMaterial{600212};
constexpr double kBarSeconds = 0.2;
constexpr double kRiseSeconds = 1;
constexpr std::string_view kWorked = "Art/Effect/shan";
constexpr std::string_view kFailed = "Art/Effect/shanhui";
constexpr std::string_view kLeft = "Panel/Intensify/Left";

/// Red while the player holds less.
std::string NeedText(int itemId, int need) {
  // Holding exactly enough is not red: with a need of 5, holding 5 gives "5" and holding 4 gives
  // "[ff0000]5".
  return Join(DataItem::GetItemCount(itemId) < need ? "[ff0000]" : "", need);
}

/// An unset reservation, a reservation of 0 and one of a hero without a row are all for anyone.
std::string ReservedFor(const ItemRow& row) {
  const HeroRow* const hero = TABLE::IsInvalidInt32(row.HeroLimite)
                                  ? nullptr
                                  : TableManager::TableHero().GetElement(row.HeroLimite);
  return Join(
      Util::GetStringManager("EquipIntensify_OnSelEquip_3"),
      hero && row.HeroLimite != 0 ? hero->Name : Util::GetStringManager("EquipTips_Init_1"));
}

}  // namespace

int TopStrengthenLevel() {
  // Levels count from 0, so a table of 16 rows has 15 as its top level.
  return static_cast<int>(TableManager::TableItemStrengthen().Count()) - 1;
}

void EquipIntensify::OnStart() {
  m_Cells.clear();
  m_SelItem = nullptr;
  m_Type = false;
  m_Grid = Find<Grid>("Panel/Intensify/Bag/Grid");
  m_ExpBar = Find<Slider>(Join(kLeft, "/Exp/Bar"));
  m_LeftCell = std::make_shared<IntensifyItem>();
  m_LeftCell->m_KeepsName = true;
  // The cell is attached to its object before Root() is used to bind the tap.
  LuaManager::AddComponent(m_LeftCell, Find(Join(kLeft, "/Cell")));
  BindClick(m_LeftCell->Root(), &EquipIntensify::OnTapCell, m_LeftCell);
  BindClick("Panel/Bg/Close", &EquipIntensify::OnClickClose);
  BindClick(Join(kLeft, "/Intensify"), &EquipIntensify::OnClickIntensify);
  Find<Checkbox>("Panel/Tabs/Intensify").OnChange(Callback(&EquipIntensify::OnCheckTab));
  SizeBag(m_Cells, m_Grid, Find("Panel/Intensify/Bag/Cell"),
          Find<ScrollPanel>("Panel/Intensify/Bag"),
          [this](const auto& cell) { BindClick(cell->Root(), &EquipIntensify::OnTapCell, cell); });
}

void EquipIntensify::OnShow() {
  FillBag();
  ResetLeft();
}

// Entry k of the bag has cell k; then the material and the worn pieces take the empty cells.
void EquipIntensify::FillBag() {
  using Kind = IntensifyItem::Kind;
  // Emptying all cells first matters twice: a skipped entry must not leave an old item showing,
  // and the search below takes cells without an item as free.
  for (const auto& cell : m_Cells) cell->Init(nullptr, Kind::Bag);
  const std::vector<ItemRef> bag = DataItem::Equips();
  for (std::size_t k = 0; k < bag.size() && k < m_Cells.size(); ++k) {
    const ItemRow* const row = bag[k]->Data();
    // A skipped entry leaves a gap and does not shift the later ones. With a medal at 0 and a
    // sword at 1, the sword is in cell 1 and cell 0 is free for the material.
    if (row && row->Type != ITEMTYPE::Medal && !TABLE::IsEquipDebris(row->Type) &&
        row->Quality >= 1) {
      m_Cells[k]->Init(bag[k], Kind::Bag);
    }
  }
  // The search goes on from the last cell filled, so places are taken in order. With entries in
  // cells 0 and 2 of 5, the material takes 1 and two worn pieces take 3 and 4. Once the end is
  // reached, further pieces are left out.
  auto empty = m_Cells.begin();
  const auto putInNextEmpty = [&](const ItemRef& item, Kind kind) {
    empty = std::find_if(empty, m_Cells.end(), [](const auto& cell) { return !cell->Item(); });
    if (empty != m_Cells.end()) (*empty)->Init(item, kind);
  };
  const ItemRef stone = DataItem::GetItemByTableId(ITEM_ID::ITEM_STRENGTHEN);
  if (stone && stone->Number > 0) putInNextEmpty(stone, Kind::Material);
  for (const ItemRef& worn : DataItem::OwnerEquips()) {
    const ItemRow* const row = worn->Data();
    if (row && row->Quality >= 1) putInNextEmpty(worn, Kind::Worn);
  }
  m_Grid.Reposition();
}

void EquipIntensify::OnCheckTab(bool checked) {
  // Only turning to the tab resets it; leaving it changes nothing.
  if (checked) ResetLeft();
}

void EquipIntensify::ResetLeft() {
  m_LeftCell->Init(nullptr, IntensifyItem::Kind::Bag);
  for (const auto* const path : {"/Attr", "/Reserve", "/Level"}) {
    Find<Label>(Join(kLeft, path)).SetLabelText("");
  }
  Find<Label>(Join(kLeft, "/Need/Item/Value")).SetLabelText("0");
  Find<Label>(Join(kLeft, "/Need/Money/Value")).SetLabelText("0");
  Find<Label>(Join(kLeft, "/Exp/Value")).SetLabel(0, 0);
  // The slide is stopped before the value is set, or it would go on moving the bar away from 0.
  Tween(m_ExpBar, TweenKind::Slider).Stop();
  m_ExpBar.SetValue(0);
  // With no selection, the strengthen button and a pending CheckMoney do nothing. m_SelExp may
  // stay stale, as it is read only when the same piece is still selected.
  m_SelItem = nullptr;
}

void EquipIntensify::OnTapCell(const std::shared_ptr<IntensifyItem>& cell) {
  // The material shares the bag's cells but cannot be selected; the left cell comes through here
  // too.
  if (!cell->IsPiece()) return;
  Tween(m_ExpBar, TweenKind::Slider).Stop();
  m_ExpBar.SetValue(0);
  // Set before OnSelEquip, because ShowExp reads it there and then clears it.
  m_Type = true;
  const ItemRef piece = cell->Item();
  OnSelEquip(piece);
  // OnSelEquip may refuse a piece and leave the selection as it was, so the tick depends on the
  // outcome.
  if (m_SelItem == piece) cell->Root().FindOptional<Checkbox>("Check").SetChecked(true);
}

void EquipIntensify::OnSelEquip(const ItemRef& piece) {
  const ItemRow* const row = piece->Data();
  if (!row) return;
  if (piece->Level >= TopStrengthenLevel()) {
    m_Type = false;
    return ShowPrompt(kAtTopLevel);
  }
  // This must run before m_SelItem and m_SelExp are overwritten below. A piece last shown with 30
  // exp and now at 50 floats "+20"; if a new level has put its exp below 30, nothing floats.
  if (piece == m_SelItem && piece->Exp > m_SelExp) {
    FloatText(m_ExpBar, Join("[FFFF00]+", piece->Exp - m_SelExp), kRiseSeconds);
  }
  m_SelItem = piece;
  m_SelExp = piece->Exp;
  m_LeftCell->Init(piece, IntensifyItem::Kind::Bag);
  ShowNeeds(*piece);

  const int level = DataItem::GetEquipLevel(*piece);
  std::string attributes;
  // Accessories are looked up by item id at the next level, held to the top one; other parts by
  // table id at the present level. An accessory with no valid Attr shows an empty text.
  if (row->ItemPart != EQUIPPART::Accessories) {
    attributes = Util::getEquipIntensifyAttr(piece->TableId, level);
  } else if (!TABLE::IsInvalidInt32(row->Attr)) {
    attributes = Util::getEquipAttr(piece->ItemId, std::min(level + 1, TopStrengthenLevel()));
  }
  Find<Label>(Join(kLeft, "/Attr")).SetLabelText(attributes);
  Find<Label>(Join(kLeft, "/Level"))
      .SetLabelText(
          Join(Util::GetStringManager("EquipIntensify_OnSelEquip_2"), level, "→", level + 1));
  ShowExp(*piece);
  Find<Label>(Join(kLeft, "/Reserve")).SetLabelText(ReservedFor(*row));
}

void EquipIntensify::ShowNeeds(const ItemInfo& piece) {
  Find<Label>(Join(kLeft, "/Need/Item/Value"))
      .SetLabelText(NeedText(ITEM_ID::ITEM_STRENGTHEN, Util::GetIntensifyCostByTableId(piece)));
  Find<Label>(Join(kLeft, "/Need/Money/Value"))
      .SetLabelText(NeedText(ITEM_ID::MONEY, Util::GetIntensifyCostMoneyByTableId(piece)));
}

// After an answer that ends a level, the bar fills and starts again from empty.
void EquipIntensify::ShowExp(const ItemInfo& piece) {
  const int most = Util::GetIntensifyMaxExp(piece);
  Find<Label>(Join(kLeft, "/Exp/Value")).SetLabel(piece.Exp, most);
  // With 30 of 120 the bar slides to a quarter. With 0 after a tap it stays at the 0 that
  // OnTapCell set.
  if (piece.Exp > 0) {
    TweenSlider(m_ExpBar, kBarSeconds, Fraction(piece.Exp, most));
  } else if (!m_Type) {
    TweenSlider(m_ExpBar, kBarSeconds, 1).OnFinished([bar = m_ExpBar] { bar.SetValue(0); });
  }
  // Cleared so that the next refresh, if no tap comes first, counts as an answer.
  m_Type = false;
}

void EquipIntensify::IntensifyResult(int succeed) {
  PlayEffect(m_LeftCell->Root(), succeed == 1 ? kWorked : kFailed);
}

void EquipIntensify::UpdateLeftItem() {
  // An answer can arrive after the selection was dropped or when there is no window object to draw
  // on.
  if (!m_SelItem || !Root()) return;
  // Tested here first, since OnSelEquip would answer the top level with a prompt and leave the old
  // values showing.
  if (m_SelItem->Level >= TopStrengthenLevel()) return ResetLeft();
  OnSelEquip(m_SelItem);
}

// Material is settled before coins.
void EquipIntensify::OnClickIntensify() {
  if (!m_SelItem) return;
  const int need = Util::GetIntensifyCostByTableId(*m_SelItem);
  const int held = DataItem::GetItemCount(ITEM_ID::ITEM_STRENGTHEN);
  if (need <= held) return CheckMoney(m_SelItem);
  // Only the shortfall is priced: needing 10 and holding 7 asks the price of 3. The first field of
  // the price is the currency, the second the amount.
  const Int2 price = Util::GetBuyNeedMoney(ITEM_ID::ITEM_STRENGTHEN, need - held);
  ShowPrompt(kBuyMaterial, Callback(&EquipIntensify::OnBuyMaterial, m_SelItem, price), need - held,
             ItemName(ITEM_ID::ITEM_STRENGTHEN), price.field2, ItemName(price.field1));
}

// The material is not bought here: the server charges its price with the strengthening.
void EquipIntensify::OnBuyMaterial(PromptButton button, const ItemRef& piece, Int2 price) {
  if (button == PromptButton::Cancel) return;
  const auto [currency, amount] = price;
  // Too little of the currency ends the attempt here with an offer to buy it.
  if (DataItem::GetItemCount(currency) < amount) return Util::MessageBox_Buy(currency, amount);
  QFGame::MainLooper(1, Callback(&EquipIntensify::CheckMoney, piece));
}

void EquipIntensify::CheckMoney(const ItemRef& piece) {
  // The selection may have been reset while the prompt was open; the request is then dropped.
  if (!m_SelItem) return;
  if (Util::CheckItem(ITEM_ID::MONEY, Util::GetIntensifyCostMoneyByTableId(*piece))) {
    return Send(piece->ItemId);
  }
  // The id is bound now, so the later call does not depend on the selection.
  Util::SetCheckCallBack(Callback(&EquipIntensify::Send, piece->ItemId));
}

void EquipIntensify::Send(int itemId) { GGameClientMessages::EquipIntensify(itemId); }

}  // namespace drossmere
