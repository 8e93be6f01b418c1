/*
 * Shows a corps type's present row beside its next one, and carries the player's order through the
 * checks that come before sending. `Init` must succeed first, since it picks the rows and keeps
 * the building. `OnClickAdvance` packs the order, checks the research needs and then the crystals.
 * Where a check holds the order up, a callback takes it on with its own copy, so later changes to
 * the fields don't alter it. The paths that go ahead all end in `Send`.
 */
#include "UI/Institute/CorpsAdvance.h"

#include <string>

#include "Config/Globals.h"
#include "Config/Looks.h"
#include "Config/Units.h"
#include "UI/Corps/CorpsLooks.h"
#include "UI/Institute/CorpsStep.h"
#include "host/Common.h"
#include "host/QFGame.h"
#include "host/TABLE.h"
#include "host/stores/CorpsAttribute.h"
#include "host/stores/DataItem.h"
#include "host/tables/Items.h"

namespace drossmere {

namespace {

constexpr PromptType kBuyMissingCrystals{100019};

constexpr Int3 kDefaultPosition{-70, -45, -10};
constexpr Int3 kDefaultScale{40, 40, 1};

void Place(Object model, const CorpsRow& corps) {
  // Position and scale fall back separately, so a row may set one and leave the other to the
  // default.
  const auto cellOr = [](Int3 cell, Int3 fallback) {
    return Vector3(TABLE::IsInvalid(cell) ? fallback : cell);
  };
  model.SetLocalPosition(cellOr(corps.AdvancePos, kDefaultPosition));
  model.SetLocalScale(cellOr(corps.AdvanceScale, kDefaultScale));
}

std::string ItemName(int itemId) {
  const ItemRow* item = TableManager::TableItem().GetElement(itemId);
  return item ? item->Name : "";
}

}  // namespace

void CorpsAdvance::OnStart() {
  m_TableId = 0;
  m_OldData = nullptr;
  m_BuildInfo = nullptr;
  BindClick("Panel/Bg/Close", &CorpsAdvance::OnClickClose);
  BindClick("Panel/RightBtn", &CorpsAdvance::OnClickClose);
  BindClick("Panel/LeftBtn", &CorpsAdvance::OnClickAdvance);
}

void CorpsAdvance::Init(int tableId, const BuildingRef& buildInfo) {
  const CorpsRow* now = CorpsAttribute::GetCorpsData(tableId);
  // Nothing is stored on this path, so in a fresh window `m_OldData` stays null and the advance
  // button does nothing.
  if (!now || !buildInfo) return;
  m_TableId = tableId;
  m_OldData = now;
  m_BuildInfo = buildInfo;

  const int level = CorpsAttribute::GetLevelByTableId(tableId);
  // Rows are numbered by base id plus level: base 1000 at level 10 looks for row 1011. If there is
  // none, the right side repeats the present form.
  const CorpsRow* next = TableManager::TableCorps().GetElement(tableId + level + 1);
  ShowPresentForm(*now);
  ShowAdvancedForm(next ? *next : *now);
  Find<Label>("Panel/TimeInfo/Label")
      .SetLabelText(Util::GetCharCountDown(StepSeconds(*now, *buildInfo)));
}

void CorpsAdvance::ShowPresentForm(const CorpsRow& corps) {
  Find<Label>("Panel/Left/Name").SetLabelText(corps.Name);
  ShowUnitTypeIcons(Find<Sprite>("Panel/Info/Info1/Icon"), Find<Sprite>("Panel/Info/Info3/Icon"),
                    corps);
  ShowStats("Old", corps);

  // Unlike the advanced form, this one stays in its model's plain variant.
  const Object anchor = Find("Panel/Left/Model");
  // Clearing first keeps a second `Init` from stacking a new model on the old one.
  anchor.ClearChildren();
  const Object model = AddModel(anchor, corps.File);
  model.SetColor(CorpsTint(corps));
  Place(model, corps);
}

void CorpsAdvance::ShowAdvancedForm(const CorpsRow& corps) {
  Find<Label>("Panel/Right/Name").SetLabelText(corps.Name);
  Find<Label>("Panel/Text").SetLabelText(corps.Property);
  ShowStats("New", corps);

  const Object anchor = Find("Panel/Right/Model");
  anchor.ClearChildren();
  Place(AddCorpsModel(anchor, corps), corps);
}

void CorpsAdvance::ShowStats(std::string_view column, const CorpsRow& corps) {
  Find<Label>(Join("Panel/Info/Info1/", column)).SetLabelText(corps.Attack);
  Find<Label>(Join("Panel/Info/Info2/", column)).SetLabelText(corps.Hp);
  Find<Label>(Join("Panel/Info/Info3/", column)).SetLabelText(corps.Armor);
  Find<Label>(Join("Panel/Info/Info4/", column)).SetLabelText(TrainingCost(corps));
}

void CorpsAdvance::OnClickAdvance() {
  // `Init` sets `m_OldData` and `m_BuildInfo` together, so this test covers the building used
  // below as well.
  if (!m_OldData) return;
  const Order order{m_BuildInfo->BuildId, m_TableId, StepCrystals(*m_OldData)};
  // On false the click ends here, and the order can go on only through `OnCallBack`.
  if (!CheckResearchNeeds(StepNeeds(*m_OldData), Callback(&CorpsAdvance::OnCallBack, order)))
    return;

  // Needing 50 crystals and holding 30 leaves 20 to pay for. Zero or less means there are enough,
  // and the order is sent without a question.
  const int missing = order.crystals - DataItem::GetItemCount(ITEM_ID::CRYSTAL_ID);
  if (missing > 0) {
    const Int2 price = Util::GetBuyNeedMoney(ITEM_ID::CRYSTAL_ID, missing);
    // `field1` of the price is the currency's item id and `field2` the amount; `OnCrystalBox`
    // unpacks them in that order.
    ShowPrompt(kBuyMissingCrystals, Callback(&CorpsAdvance::OnCrystalBox, order, price), missing,
               ItemName(ITEM_ID::CRYSTAL_ID), price.field2, ItemName(price.field1));
    return;
  }
  Send(order);
}

// Nothing is bought here: the server charges the price with the advance.
void CorpsAdvance::OnCrystalBox(PromptButton button, Order order, Int2 price) {
  if (button == PromptButton::Cancel) return;
  const auto [currency, amount] = price;
  // The balance is tested only after the player agrees. If it falls short, the purchase box opens
  // and this order is dropped, so the player has to click advance again.
  if (DataItem::GetItemCount(currency) < amount) {
    Util::MessageBox_Buy(currency, amount);
    return;
  }
  Send(order);
}

// A shortfall has been bought. From here on missing crystals are the host's offer too.
void CorpsAdvance::OnCallBack(Order order) {
  if (Util::CheckItem(ITEM_ID::CRYSTAL_ID, order.crystals)) {
    Send(order);
  } else {
    // `RetryOnceBought` registers `OnCallBack` again with the same order, so the crystals are
    // tested anew each time it runs and `Send` waits until they suffice.
    QFGame::MainLooper(1, Callback(&CorpsAdvance::RetryOnceBought, order));
  }
}

void CorpsAdvance::RetryOnceBought(Order order) {
  Util::SetCheckCallBack(Callback(&CorpsAdvance::OnCallBack, order));
}

void CorpsAdvance::Send(Order order) { StartStep(order.buildId, order.baseId, Root()); }

}  // namespace drossmere
