/*
 * Shows the legion's figures, notice and donations from the stores, and sends notice edits and
 * donations to the host. OnStart must come before Init, since it looks up the notice controls that
 * Init and OnInputCheck work on. Init redraws the whole tab, while InitDonate redraws the
 * donations alone. The right to edit and the coin cost are worked out anew at each use, because
 * posts and the day's count can change while the tab is open.
 */
#include "UI/Legion/LegionInfo.h"

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "Config/ScreenKeys.h"
#include "UI/Legion/LegionPosts.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataCountInfo.h"
#include "host/stores/DataItem.h"
#include "host/stores/DataLegion.h"
#include "host/stores/PlayerInfo.h"
#include "host/tables/Legion.h"

namespace drossmere {

namespace {

/// The notice scrolls once its text is taller than this.
constexpr double kNoticeHeight = 150;

// Null when the table has no row for the player's level; the callers test for that before they use
// it.
const LegionPlayerExpRow* DonationRow() {
  return TableManager::TableLegionPlayerExp().GetElement(PlayerInfo::Instance().Level);
}

}  // namespace

void LegionInfo::OnStart() {
  m_Notice = Find<Input>("Panel/Info/Notice/Scroll/Input");
  m_NoticeArea = Find<ScrollPanel>("Panel/Info/Notice/Scroll");
  m_Notice.OnCheck(Callback(&LegionInfo::OnCheckInput));
  m_Notice.OnInput(Callback(&LegionInfo::OnInputCheck));
  BindClick("Panel/Info/Notice/Send", &LegionInfo::OnClickSend);
  BindOpen("Panel/Info/Notice/Help", UI_LEGIONINFOTEXT);
  BindOpen("Panel/Info/Welfare/Limits", UI_LEGIONLIMITS);
  BindClick("Panel/Info/Donate/Buttons/Money", &LegionInfo::OnClickMoney);
  BindClick("Panel/Info/Donate/Buttons/Goods", &LegionInfo::OnClickGoods);
}

void LegionInfo::Init() {
  const DataLegion& legion = DataLegion::Instance();
  Find<Label>("Panel/Info/Figures/Name").SetLabel(legion.LegionName);
  Find<Label>("Panel/Info/Figures/Boss").SetLabel(legion.Boss);
  InitFigures();

  m_Notice.SetText(legion.Title);
  // Called directly so that the label and the scrolling match the new text, whether or not SetText
  // reports a change. It moves a tall notice to its end, so the position is reset only afterwards.
  OnInputCheck(legion.Title);
  m_NoticeArea.ResetPosition();

  Find<Label>("Panel/Info/Welfare/Label")
      .SetLabelText(Localized("LegionInfo_Init_5", legion.GetWelfareCount()));

  // Settles only how the notice looks now. OnCheckInput and OnClickSend ask for the post again, so
  // a player who loses the post with the tab open can no longer send.
  const bool manages = ManagesLegion(OwnPost());
  m_Notice.SetColliderEnabled(false);
  if (manages) m_Notice.SetColliderEnabled(true);
  Find("Panel/Info/Notice/Send").SetActive(manages);
  InitDonate();
}

void LegionInfo::InitFigures() {
  const DataLegion& legion = DataLegion::Instance();
  const auto& levels = TableManager::TableLegion();
  // The row count stands for the highest level, which holds as long as the table numbers its
  // levels from 1 without gaps. With 10 rows, a legion of level 10 reads "10(MAX)", and its funds
  // show the contribution of row 9 on both sides.
  const auto top = static_cast<int>(levels.Count());
  const Label level = Find<Label>("Panel/Info/Figures/Level/Value");
  const Label funds = Find<Label>("Panel/Info/Figures/Money/Value");
  const LegionRow* const row = levels.GetElement(legion.Level);
  // A level without a row leaves both labels as they were.
  if (!row) return;
  if (legion.Level == top) {
    // At the top level the bar stays full, on the last level that had a rise to make.
    level.SetLabelText(Join(top, "(MAX)"));
    const LegionRow* const below = levels.GetElement(top - 1);
    if (below) funds.SetLabelText(OutOf(below->UpgradeContribution, below->UpgradeContribution));
    return;
  }
  level.SetLabelText(legion.Level);
  funds.SetLabelText(OutOf(legion.Money, row->UpgradeContribution));
}

void LegionInfo::OnInputCheck(const std::string& text) {
  const Label shown = m_Notice.FindChild<Label>("Label");
  shown.SetLabelText(text);
  // Measured after the text is set, since the height depends on it. A notice exactly as tall as
  // the limit still counts as fitting and cannot be dragged.
  const bool tall = shown.GetLabelSize().y > kNoticeHeight;
  m_NoticeArea.SetDragEnabled(tall);
  if (tall) m_NoticeArea.SetDragAmount(1);
}

bool LegionInfo::OnCheckInput() const { return ManagesLegion(OwnPost()); }

void LegionInfo::OnClickSend() {
  if (!ManagesLegion(OwnPost())) return;
  GGameClientMessages::SetLegionTitle(m_Notice.GetText());
}

std::optional<std::int64_t> CoinDonationCost() {
  const LegionPlayerExpRow* const row = DonationRow();
  if (!row) return std::nullopt;
  // The count of donations already made sets the number of doublings: with 1000 coins in the row,
  // the first donation of the day costs 1000, and after two donations the third costs 4000.
  return Doubled(row->money, DataCountInfo::getCount(Counter::LegionCoinDonations));
}

void LegionInfo::InitDonate() {
  const LegionPlayerExpRow* const row = DonationRow();
  const std::optional<std::int64_t> cost = CoinDonationCost();
  if (!row || !cost) return;
  const int done = DataCountInfo::getCount(Counter::LegionCoinDonations);
  const int allowed = DataCountInfo::getMaxCount(Counter::LegionCoinDonations);
  const Object coins = Find("Panel/Info/Donate/Buttons/Money");
  // The coin button goes away once the day's donations are used up: with 3 allowed it shows at 2
  // done and hides at 3.
  coins.SetActive(done < allowed);
  coins.FindChild<Label>("Cost").SetLabelText(
      Join(Util::GetNeedColor(ITEM_ID::MONEY, *cost), *cost));
  Find<Label>("Panel/Info/Donate/Count").SetLabel(done, allowed);
  Find<Label>("Panel/Info/Donate/Buttons/Goods/Count")
      .SetLabelText(Join(Util::GetNeedColor(ITEM_ID::LEGION_GOODS, 1),
                         DataItem::GetItemCount(ITEM_ID::LEGION_GOODS), "/1"));
  Find<Label>("Panel/Info/Donate/Reward").SetLabel(row->exp);
  // Comes last, so that the grid closes the gap that a hidden coin button leaves.
  Find<Grid>("Panel/Info/Donate/Buttons").Reposition();
}

void LegionInfo::SendMoney() { GGameClientMessages::DonateMoney(); }

void LegionInfo::OnClickMoney() {
  // Worked out at the click and not taken from the label, so a donation made since the last redraw
  // is counted in.
  const std::optional<std::int64_t> cost = CoinDonationCost();
  if (!cost) return;
  // When the coins do not suffice, the donation is left with Util as the callback of the check.
  // Returning here keeps it from being sent right away as well.
  if (!Util::CheckItem(ITEM_ID::MONEY, *cost)) {
    Util::SetCheckCallBack(Callback(&LegionInfo::SendMoney));
    return;
  }
  SendMoney();
}

void LegionInfo::OnClickGoods() {
  if (!DonationRow()) return;
  // With at least one supply in hand the donation goes out without a question. Otherwise the
  // prompt opens, and its answer arrives in OnAnswerBuyGoods.
  if (DataItem::GetItemCount(ITEM_ID::LEGION_GOODS) >= 1) return GGameClientMessages::DonateGoods();
  ShowPrompt(PromptType::IS_LEGION_DONATE, Callback(&LegionInfo::OnAnswerBuyGoods),
             DataLegion::Instance().GetDonateNeedItem());
}

void LegionInfo::OnAnswerBuyGoods(PromptButton button) {
  if (button != PromptButton::Confirm) return;
  // The supply was lacking when the prompt opened, so it is checked again here, and the donation
  // is sent only if the check passes.
  if (Util::CheckItem(ITEM_ID::LEGION_GOODS, 1)) GGameClientMessages::DonateGoods();
}

}  // namespace drossmere
