/*
 * Describes equipment and debris in one reused window and sends what the player chooses to do with
 * it. Init serves owned items, InitByData a bare table row and InitByLegionShop goods on sale; the
 * first two draw through ShowPiece, while the shop lays out its own view from the same smaller
 * Show methods. m_ItemInfo tells owned items from the rest, so each entry sets or clears it before
 * drawing. Buttons go in the grid after the old ones are cleared, and their callbacks carry the
 * ids they need.
 */
#include "UI/Tips/EquipTips.h"

#include <optional>
#include <string>
#include <utility>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "Config/Looks.h"
#include "Config/Screens.h"
#include "UI/Hero/Hero.h"
#include "UI/Legion/LegionShopRules.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/TABLE.h"
#include "host/stores/PlayerInfo.h"
#include "host/tables/Units.h"

namespace drossmere {

namespace {

constexpr PromptType kConfirmSellBeforeStrengthening{10015};
constexpr PromptType kConfirmSellFinePiece{100013};

/// The best quality that is sold without a question.
constexpr int kCommonQuality = 1;

constexpr Vector3 kGlowPosition{0, 2, -2};
constexpr Vector3 kGlowSize{152, 104, 1};
constexpr double kAttributesY = -20;
constexpr double kDescriptionY = 10;

constexpr std::string_view kQualityBackground = "icon_base02";
constexpr std::string_view kPlainBackground = "icon_base";

// The grid sorts by name, which puts selling first.
constexpr std::string_view kSellButton = "Button1";
constexpr std::string_view kOtherButton = "Button2";

/// What a kind of debris combines into.
struct Recipe {
  // Refers to the table's own row, so a Recipe is good only while that row exists.
  const ItemRow& piece;
  int needed;
};

// Empty when the piece is unknown or the count is unset. Callers may pass a row that is not
// debris, so they have to cope with an empty result.
std::optional<Recipe> RecipeOf(const ItemRow& debris) {
  const auto [pieceId, needed] = debris.Debris;
  const ItemRow* piece = TableManager::TableItem().GetElement(pieceId);
  if (!piece || TABLE::IsInvalidInt32(needed)) return std::nullopt;
  return Recipe{*piece, needed};
}

// The result doubles as a flag: null means not debris, otherwise it is the row itself.
const ItemRow* AsDebris(const ItemRow& row) {
  return TABLE::IsEquipDebris(row.Type) ? &row : nullptr;
}

// With no hero limit, or a limit that names no known hero, the general wording is used.
std::string WearerName(const ItemRow& row) {
  const HeroRow* hero =
      row.HeroLimite > 0 ? TableManager::TableHero().GetElement(row.HeroLimite) : nullptr;
  return hero ? hero->Name : Util::GetStringManager("EquipTips_Init_1");
}

}  // namespace

// The picture and grid found here are used by all three Init methods, so this has to run before
// them.
void EquipTips::OnStart() {
  m_Picture = Find("Panel/Item");
  m_Grid = Find<Grid>("Panel/Grid");
  BindClick("Panel/Bg/Close", &EquipTips::OnClickClose);
}

// Forgetting the item on hiding means that a sale confirmed later finds no match in OnSellEquip
// and does not close the window again.
void EquipTips::OnHide() { ResetItemInfo(); }

void EquipTips::ResetItemInfo() { m_ItemInfo.reset(); }

void EquipTips::ClearGrid() { m_Grid.ClearChildren(); }

void EquipTips::Init(const ItemRef& item, Place place) {
  const ItemRow* row = item ? item->Data() : nullptr;
  if (!row) return;
  // Set before drawing, because ShowPiece reads the level, glow and attributes from it. An item
  // without a row has already returned, leaving the window as it was.
  m_ItemInfo = item;
  if (TABLE::IsEquipDebris(row->Type)) {
    const std::optional<Recipe> recipe = RecipeOf(*row);
    // Debris with a recipe is pictured as the piece it makes; without one it falls back to its own
    // row.
    ShowPiece(recipe ? recipe->piece : *row, row);
    InitDebrisBtn(*item, *row);
  } else {
    ShowPiece(*row, nullptr);
    InitBtn(*item, *row, place);
  }
}

void EquipTips::InitByData(const ItemRow& row) {
  // Has to come first: with an earlier item still set, ShowPiece would show that item's
  // attributes, level and glow.
  ResetItemInfo();
  ShowPiece(row, AsDebris(row));
}

void EquipTips::InitByLegionShop(const ItemRow& row, const LegionGoodsRow& goods, BuyType buyType) {
  ResetItemInfo();
  ClearGrid();
  ShowHeading(row, row.Name);

  const ItemRow* debris = AsDebris(row);
  // Goods of other types get the plain background, in white so that no quality tint from an
  // earlier fill remains.
  const bool hasQuality = debris || TABLE::IsEquip(row.Type) || row.Type == ITEMTYPE::Medal;
  const auto background = m_Picture.FindChild<Sprite>("Bg");
  background.SetSpriteName(hasQuality ? kQualityBackground : kPlainBackground);
  background.SetColor(hasQuality ? QualityColor(row.Quality) : kWhite);

  const int held = DataItem::GetItemCount(row.index);
  const std::optional<Recipe> recipe = RecipeOf(row);
  // The count compares what the player holds with what the recipe needs, for example 12 held
  // against 30. ShowDebrisMarks hides it for goods that are not debris.
  ShowDebrisMarks(debris, recipe ? OutOf(held, recipe->needed) : "");

  // Goods without an attribute show their description instead, at height 10 rather than -20, with
  // the wearer and slot lines hidden.
  const bool hasAttributes = !TABLE::IsInvalidInt32(row.Attr);
  ShowAttributes(row, hasAttributes ? Util::getEquipAttrByTableId(row.index) : row.Description,
                 hasAttributes);
  AddBtn("ItemTips_InitBtn_5", TipsButtonColor::Green,
         Callback(&EquipTips::OnClickBuy, goods, buyType));
}

// Debris is shown as the piece `row`, under its own name.
void EquipTips::ShowPiece(const ItemRow& row, const ItemRow* debris) {
  ClearGrid();
  // For debris m_ItemInfo is the debris itself, whose level and glow say nothing about the piece
  // in the picture, so it is left out here.
  const ItemInfo* ownedPiece = debris ? nullptr : m_ItemInfo.get();
  std::string title = debris && !debris->Name.empty() ? debris->Name : row.Name;
  // A piece at level 5 gets " +5" after its name; level 0 adds nothing.
  if (ownedPiece && ownedPiece->Level > 0) title += Join(" +", ownedPiece->Level);
  ShowHeading(row, title);
  // Must follow ShowHeading, which clears the picture's animation and would wipe the glow.
  if (ownedPiece && ownedPiece->IsMaxLevel) {
    Util::SetItemAnimation(m_Picture, kGlowPosition, kGlowSize, ownedPiece->color);
  }
  // A legion-shop fill may have left the plain background behind.
  const auto background = m_Picture.FindChild<Sprite>("Bg");
  background.SetSpriteName(kQualityBackground);
  background.SetColor(QualityColor(row.Quality));

  const std::string attributes =
      m_ItemInfo ? Util::getEquipAttr(m_ItemInfo->ItemId) : Util::getEquipAttrByTableId(row.index);
  ShowAttributes(row, attributes, true);
  ShowDebrisMarks(debris, "");
}

void EquipTips::ShowHeading(const ItemRow& row, std::string_view title) {
  Find<Label>("Panel/Bg/Titletext")
      .SetLabelText(Join("[", Util::getColorByItemQuality(row.Quality), "]", title));
  m_Picture.FindChild<Sprite>("Icon").SetSpriteName(row.Image);
  // The picture is reused, so a glow from the item shown before has to be removed.
  Util::ClearItemAnimation(m_Picture);
}

void EquipTips::ShowAttributes(const ItemRow& row, std::string_view text, bool isWearable) {
  const auto attributes = Find<Label>("Panel/Info/Attr");
  attributes.SetLabelText(text);
  attributes.SetLocalPositionY(isWearable ? kAttributesY : kDescriptionY);

  const auto wearer = Find<Label>("Panel/Info/Job");
  wearer.SetActive(isWearable);
  wearer.SetLabel(WearerName(row));
  const auto slot = Find<Label>("Panel/Info/Part");
  slot.SetActive(isWearable);
  slot.SetLabel(Util::getEquipPart(row.ItemPart));
}

// A null `debris` hides the mark, the count and the line with the number needed. ShowPiece passes
// an empty count, as InitDebrisBtn puts the numbers on the combine button.
void EquipTips::ShowDebrisMarks(const ItemRow* debris, std::string_view count) {
  m_Picture.FindChild("Debris").SetActive(debris != nullptr);
  const auto countLabel = m_Picture.FindChild<Label>("DebrisLabel");
  countLabel.SetActive(debris != nullptr);
  countLabel.SetLabelText(count);

  const std::optional<Recipe> recipe = debris ? RecipeOf(*debris) : std::nullopt;
  SetDebrisText(recipe ? recipe->needed : 0);
}

// 0 stands for no recipe and hides the line.
void EquipTips::SetDebrisText(int needed) {
  const auto label = Find<Label>("Panel/Label");
  label.SetActive(needed > 0);
  label.SetLabel(needed);
}

// A piece in the bag can be sold or put on. A worn one can only be taken off, so it has no sell
// button.
void EquipTips::InitBtn(const ItemInfo& item, const ItemRow& row, Place place) {
  if (place == Place::Bag) {
    AddSellBtn(item, row);
    AddBtn("ItemTips_InitBtn_1", TipsButtonColor::Green,
           Callback(&EquipTips::OnClickUse, item.ItemId));
  } else if (place == Place::Worn) {
    AddBtn("ItemTips_InitBtn_2", TipsButtonColor::Red,
           Callback(&EquipTips::OnClickDemount, item.ItemId));
  }
}

void EquipTips::InitDebrisBtn(const ItemInfo& item, const ItemRow& row) {
  // Added before the recipe is looked up, so debris that combines into nothing can still be sold.
  AddSellBtn(item, row);
  const std::optional<Recipe> recipe = RecipeOf(row);
  if (!recipe) return;

  const Object combine = AddTipsButton(m_Grid, Find("Panel/ButtonDebris"), kOtherButton,
                                       OutOf(item.Number, recipe->needed), TipsButtonColor::Green,
                                       Callback(&EquipTips::OnClickCombine, item.ItemId));
  // Holding exactly the number needed is enough. With 29 of 30 the button stays visible but
  // disabled, its text in red.
  const bool holdsEnough = item.Number >= recipe->needed;
  combine.GetComponent<Button>().SetButtonEnable(holdsEnough);
  if (!holdsEnough) combine.FindChild<Label>("text").SetColor(kRed);
}

void EquipTips::AddBtn(std::string_view textKey, TipsButtonColor color, Action onClick) {
  const Object button = AddTipsButton(m_Grid, Find("Panel/Button"), kOtherButton,
                                      Util::GetStringManager(textKey), color, std::move(onClick));
  // The template is shared with AddSellBtn and contains a price part, which these buttons do not
  // use.
  button.FindChild("Sell").SetActive(false);
}

// The callback keeps the address of `row`, so the row has to outlive the button; pass a table row,
// not a local copy. An unset price shows as 0.
void EquipTips::AddSellBtn(const ItemInfo& item, const ItemRow& row) {
  const Object button = AddTipsButton(
      m_Grid, Find("Panel/Button"), kSellButton, Util::GetStringManager("ItemTips_InitBtn_4"),
      TipsButtonColor::Red, Callback(&EquipTips::OnClickSell, item.ItemId, &row));
  const auto [currency, amount] = row.SalesPrice;
  const Object price = button.FindChild("Sell");
  price.SetActive(true);
  price.FindChild<Sprite>("Icon").SetSpriteName(TableManager::GetItemImageString(currency));
  price.FindChild<Label>("Label").SetLabelText(TABLE::ValueOr(amount, 0));
}

// The hero page is read at the click rather than when the button was made, so the piece goes to
// the page current at that moment. OnClickDemount does the same.
void EquipTips::OnClickUse(int itemId) {
  GGameClientMessages::DressEquip(Get<Hero>().m_CurPage, itemId);
  OnClickClose();
}

void EquipTips::OnClickDemount(int itemId) {
  GGameClientMessages::UndressEquip(Get<Hero>().m_CurPage, itemId);
  OnClickClose();
}

void EquipTips::OnClickCombine(int itemId) {
  GGameClientMessages::CombineDebris(itemId);
  OnClickClose();
}

// A sale asks one question at most, even where both apply.
void EquipTips::OnClickSell(int itemId, const ItemRow* row) {
  // The level question comes first. If strengthening opened at level 20, a level 12 player selling
  // a fine weapon would be asked only about that, while a fine accessory would skip to the quality
  // question. From level 20 on, quality alone decides.
  const int openLevel = Common::EQUIP_INTENSIFY_OPEN_LEVEL;
  if (PlayerInfo::Instance().Level < openLevel && row->ItemPart != EQUIPPART::Accessories) {
    ShowPrompt(kConfirmSellBeforeStrengthening, Callback(&EquipTips::OnSellEquip, itemId),
               openLevel);
  } else if (row->Quality > kCommonQuality) {
    ShowPrompt(kConfirmSellFinePiece, Callback(&EquipTips::OnSellEquip, itemId));
  } else {
    // Common pieces take the same path as a confirmed prompt, so the sale is sent from one place.
    OnSellEquip(PromptButton::Confirm, itemId);
  }
}

// Sells a single item. The prompt may be answered after the window has moved on to something else,
// so it closes only if it still shows the item sold.
void EquipTips::OnSellEquip(PromptButton button, int itemId) {
  if (button != PromptButton::Confirm) return;
  GGameClientMessages::SellItem(itemId, 1);
  if (m_ItemInfo && m_ItemInfo->ItemId == itemId) OnClickClose();
}

void EquipTips::OnClickBuy(const LegionGoodsRow& goods, BuyType buyType) {
  if (buyType == BuyType::LegionWarShop) {
    // The war shop has no discount, and a bought shortfall does not go on to the purchase.
    if (Util::CheckItem(goods.needMoney)) GGameClientMessages::OnLegionWarShopBuy(goods.index);
  } else if (Util::CheckItem(goods.needMoney.field1, LegionPrice(goods))) {
    GGameClientMessages::BuyLegionShop(goods.index);
  } else {
    // The legion shop leaves the purchase as a callback for the check on the discounted price, so
    // it can go ahead after the shortfall is made up. The window closes below without waiting for
    // it.
    Util::SetCheckCallBack(Callback(&EquipTips::OnLegionShopBuy, goods.index));
  }
  OnClickClose();
}

// Comes from the callback left by OnClickBuy and needs no more than the goods id, so it does not
// depend on what the window shows by then.
void EquipTips::OnLegionShopBuy(int goodsId) {
  GGameClientMessages::BuyLegionShop(goodsId);
  OnClickClose();
}

}  // namespace drossmere
