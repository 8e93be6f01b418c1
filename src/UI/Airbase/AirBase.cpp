/*
 * Runs the airbase window around one selected plane, held as a base id in m_TableId. OnStart looks
 * up the widgets, builds a row for each base plane type and checks the first box. Checking a box,
 * by hand, by arrow or from code, leads to OnCheckAir, which stores the id and has
 * UpdateSelectInfo look up the plane's row and the player's record of it. Buying, upgrading and
 * sending out only send requests, so the window shows their outcome once UpdateInfo is called.
 * AttackAnim reads the row cached by that redraw and so belongs after it.
 */
#include "UI/Airbase/AirBase.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "Config/Globals.h"
#include "Config/Rows.h"
#include "Config/Screens.h"
#include "UI/Airbase/AirBaseInfo.h"
#include "host/GGameClientMessages.h"
#include "host/TABLE.h"
#include "host/Tween.h"
#include "host/logger.h"
#include "host/stores/PlayerInfo.h"
#include "host/tables/Units.h"

namespace drossmere {

namespace {

constexpr PromptType kTooManyOutFighting{100018};
constexpr Color kCannotBuyYet{0.5, 0.5, 0.5};

/// The base row of every plane type, by ascending id.
std::vector<const AirSupportRow*> PlaneTypes() {
  // Holds addresses of the table's own rows, not copies, so the list is good only while the table
  // keeps them in place.
  std::vector<const AirSupportRow*> types;
  for (const AirSupportRow& row : TableManager::TableAirSupport().Datas()) {
    if (Util::IsBaseID(row.index)) types.push_back(&row);
  }
  // This order becomes the order of m_CheckBoxList, and so the path the arrows take.
  std::ranges::sort(types, {}, &AirSupportRow::index);
  return types;
}

std::string AttackFigure(const AirSupportRow& plane) {
  // A cut attack is stored in hundredths of a percent: 1250 stands for 12.5 percent. Dividing by
  // 100.0 keeps the fraction that an integer division would drop.
  if (plane.AttackType == ATTACK_TYPE::CUT_ATTACK) return Join(plane.Attack / 100.0, "%");
  return Join(plane.Attack);
}

std::string_view AttackCaptionKey(ATTACK_TYPE type) {
  switch (type) {
    case ATTACK_TYPE::TREAT:
      return "AirBase_SetAttack_1";
    case ATTACK_TYPE::CUT_ATTACK:
      return "AirBase_SetAttack_2";
    // Every other attack type shares the third caption, so a new type still gets a text.
    default:
      return "AirBase_SetAttack_3";
  }
}

/// Without a price the cell is hidden, or it would go on showing another plane's.
void ShowPrice(ItemAward& cell, Int2 price) {
  const bool isSet = !TABLE::IsInvalid(price);
  cell.Root().SetActive(isSet);
  if (isSet) cell.SetByInt2(price);
}

enum class Tell : bool { No, Yes };

/// Whether the player has the level that buying the plane needs: the one rule of the buy button and
/// of its click. The click asks the host's own check, which tells the player when not.
bool HasLevelToBuy(const AirSupportRow& plane, Tell tell) {
  const int needed = plane.Level;
  return tell == Tell::Yes ? Util::CheckPlayerLv(needed) : PlayerInfo::Instance().Level >= needed;
}

/// Sends a request for a plane now, or once the player has bought what the price lacks.
void SendOncePayable(Int2 price, void (*request)(int), int tableId) {
  if (Util::CheckItem(price)) {
    request(tableId);
  } else {
    // The function and the id are captured by value, so the delayed request is for the plane that
    // was clicked, even if another has been selected by then.
    Util::SetCheckCallBack([request, tableId] { request(tableId); });
  }
}

}  // namespace

void AirBase::OnStart() {
  m_BuyPrice = LuaManager::AddComponent<ItemAward>(Find("Panel/Left/Buy/buyjiage"));
  m_LvUpPrice = LuaManager::AddComponent<ItemAward>(Find("Panel/Left/LvUp/lvupjiage"));
  m_BuyButton = Find<Button>("Panel/Left/Buy/buyButton");
  m_OutCheck = Find<Checkbox>("Panel/Right/OutButton");
  m_Attack = Find<Label>("Panel/Left/shanghai/Number");

  BindClick("Panel/WindowBg/Close", &AirBase::OnClickClose);
  BindClick(m_BuyButton, &AirBase::OnClickBuy);
  BindClick("Panel/Left/LvUp/lvupButton", &AirBase::OnClickLvUp);
  BindClick("Panel/leftButton", &AirBase::OnClickArrow, -1);
  BindClick("Panel/rightButton", &AirBase::OnClickArrow, +1);
  BindClick("Panel/Hint", &AirBase::OnClickHint);
  BindClick(m_OutCheck, &AirBase::OnClickOutFighting);

  // The selection is cleared before the list is built, so nothing is drawn for a plane until a box
  // is checked.
  m_TableId = kNoPlane;
  m_TableData = nullptr;
  m_Info = nullptr;
  AddPlanes();
  // Selecting goes through the box, whose change callback runs OnCheckAir. This comes last because
  // the redraw it leads to uses the price cells, button and labels found above. With no plane
  // types the selection stays kNoPlane.
  if (!m_CheckBoxList.empty()) m_CheckBoxList.front().SetChecked(true);
}

void AirBase::AddPlanes() {
  // Both lists are refilled together, one entry for each plane type, so an index means the same
  // plane in both.
  m_CheckBoxList.clear();
  m_AirSupportArray.clear();
  FillGrid(Find<Grid>("Panel/Bottom/AirGrid"), Find("Panel/Bottom/AirTemplate"), PlaneTypes(),
           [this](Object row, const AirSupportRow* type) {
             // The padding makes names sort as numbers do: level 9 gives Item_00009, which comes
             // before Item_00010, while a bare 9 would come after 10.
             row.SetName("Item_" + ZeroPadded(type->Level, 5));
             m_AirSupportArray.push_back(LuaManager::AddComponent<AirSupport>(row));
             m_AirSupportArray.back()->Set(type->index);
             m_CheckBoxList.push_back(row.GetComponent<Checkbox>());
             m_CheckBoxList.back().OnChange(Callback(&AirBase::OnCheckAir, type->index));
           });
}

void AirBase::OnCheckAir(bool checked, int tableId) {
  // A box that loses its check reports a change too, and must not overwrite the id of the newly
  // checked one.
  if (!checked) return;
  m_TableId = tableId;
  UpdateSelectInfo();
  // Must follow UpdateSelectInfo, since it reads the m_TableData found there.
  SetAttack();
}

void AirBase::UpdateInfo() {
  for (const auto& row : m_AirSupportArray) row->UpdateInfo();
  UpdateSelectInfo();
}

void AirBase::UpdateSelectInfo() {
  if (m_TableId == kNoPlane) return;
  // Both are looked up again on each redraw, since the store may answer differently for the same
  // id after a purchase or an upgrade.
  m_Info = AirSupportAttribute::GetInfoByTableId(m_TableId);
  m_TableData = AirSupportAttribute::GetDataByTableId(m_TableId);
  if (!m_TableData) return;
  const AirSupportRow& plane = *m_TableData;

  Find<Label>("Panel/Right/name").SetLabelText(plane.Name);
  Find<Sprite>("Panel/Right/Model").SetSpriteName(plane.Image);
  Find<Label>("Panel/Left/lv").SetLabelText(m_Info ? m_Info->Level : 0);
  // Whole seconds, rounded down: a cooldown of 4.8 counts as 4.
  Find<Label>("Panel/Left/cd").SetLabelText(Join(std::floor(plane.CoolDown), "s"));
  Find<Label>("Panel/Left/fanwei").SetLabelText(Join(plane.Range.field1, "x", plane.Range.field2));
  Find<Sprite>("Panel/Left/shanghai/Anim/Sprite")
      .SetSpriteName(TableManager::GetAtkTypeIcon(plane.AttackType));
  ShowPrice(*m_BuyPrice, plane.Price);
  ShowPrice(*m_LvUpPrice, plane.UpgradeNeed);

  // Checked, the left panel shows its buy view; unchecked, its upgrade view.
  Find<Checkbox>("Panel/Left").SetChecked(!m_Info);
  // Only an owned plane can be sent out, so the box is hidden for the others.
  m_OutCheck.SetActive(m_Info != nullptr);
  if (m_Info) {
    // The box is set from the player's record, which overrides whatever a click left it showing.
    m_OutCheck.SetChecked(m_Info->IsOutFighting);
    // An invalid upgrade price marks the top level, where the whole upgrade block goes.
    Find("Panel/Left/LvUp").SetActive(!TABLE::IsInvalid(plane.UpgradeNeed));
  } else {
    m_BuyButton.SetButtonEnable(HasLevelToBuy(plane, Tell::No), kCannotBuyYet);
  }
}

void AirBase::SetAttack() {
  if (!m_TableData) return;
  m_Attack.SetLabelText(AttackFigure(*m_TableData));
  Find<Label>("Panel/Left/shanghai/shanghai")
      .SetLabelText(Util::GetStringManager(AttackCaptionKey(m_TableData->AttackType)));
}

void AirBase::AttackAnim() {
  if (!m_TableData) return;
  m_Attack.SetLabelText(AttackFigure(*m_TableData));
  Util::PlayAnimation(Find("Panel/Left/shanghai/Anim"));
}

void AirBase::OnClickArrow(int step) {
  const auto checked = std::ranges::find_if(m_CheckBoxList, &Checkbox::IsChecked);
  // Also covers an empty list, so the remainder below is never taken by zero.
  if (checked == m_CheckBoxList.end()) return;
  const auto count = std::ssize(m_CheckBoxList);
  // Wraps at both ends. With five boxes, a step of -1 from place 0 gives (0 - 1 + 5) % 5 = 4, and
  // +1 from place 4 gives 10 % 5 = 0. Without the added count the first case would be negative.
  const auto place = (checked - m_CheckBoxList.begin() + step + count) % count;
  m_CheckBoxList.begin()[place].SetChecked(true);
}

void AirBase::OnClickHint() { Open<AirBaseInfo>().Init(m_TableId); }

void AirBase::OnClickBuy() {
  // The level is tested before the price, so a player below the needed level is told so and is not
  // led into paying first.
  if (!m_TableData || !HasLevelToBuy(*m_TableData, Tell::Yes)) return;
  SendOncePayable(m_TableData->Price, GGameClientMessages::BuyAirSupport, m_TableId);
}

void AirBase::OnClickLvUp() {
  if (!m_TableData) return;
  // The redraw hides the upgrade block at the top level. A click that arrives all the same is
  // logged, and no request is sent with an invalid price.
  if (TABLE::IsInvalid(m_TableData->UpgradeNeed)) {
    logger::warn(Join("AirBase: plane ", m_TableId, " is at its top level"));
    return;
  }
  SendOncePayable(m_TableData->UpgradeNeed, GGameClientMessages::UpgradeAirSupport, m_TableId);
}

void AirBase::OnClickOutFighting() {
  if (!m_Info) return;
  // The wish is the opposite of the record, not of the box, which the click itself may have
  // toggled.
  const bool sendOut = !m_Info->IsOutFighting;
  // The limit applies only to sending out, so a plane can be called back at any count. With three
  // already out, a fourth is refused.
  if (sendOut && AirSupportAttribute::GetOutFightingCount() >= kMaxOutFighting) {
    ShowPrompt(kTooManyOutFighting);
    // Only a plane that is not out gets here, so unchecked is its true state.
    m_OutCheck.SetChecked(false);
    return;
  }
  GGameClientMessages::OutFightingAirSupport(m_TableId, sendOut);
}

}  // namespace drossmere
