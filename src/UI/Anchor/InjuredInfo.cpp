/*
 * Lists the defence reports not yet looked at, with the sum of what they changed. All of it
 * happens in OnStart: the unread reports are collected, then the callback that draws each row also
 * adds to the totals, so the sum labels are written last.
 */
#include "UI/Anchor/InjuredInfo.h"

#include <cstdint>
#include <vector>

#include "Config/Rows.h"
#include "UI/Anchor/InboxRules.h"
#include "host/TimeUtil.h"
#include "host/Util.h"
#include "host/stores/AnchorAttribute.h"
#include "host/tables/Progress.h"

namespace drossmere {

namespace {

constexpr std::string_view kWonColor = "fffd43";
constexpr std::string_view kLostColor = "ff0000";

std::string ResultText(bool won) {
  const std::string text =
      Util::GetStringManager(won ? "InjuredInfo_InitItem_1" : "InjuredInfo_InitItem_2");
  // The colour in brackets opens a coloured stretch of label text and [-] closes it, so a loss is
  // wrapped as [ff0000]...[-].
  return Join("[", won ? kWonColor : kLostColor, "]", text, "[-]");
}

}  // namespace

void InjuredInfo::OnStart() {
  BindClick("Panel/Bg/Close", &InjuredInfo::OnClickClose);

  std::vector<AnchorRef> unread;
  for (const AnchorRef& report : AnchorAttribute::Instance().Anchors_Def) {
    // Null entries are dropped here, which lets both grid callbacks read their report without a
    // test.
    if (report && !report->isLook) unread.push_back(report);
  }
  std::int64_t feat = 0;
  std::int64_t money = 0;
  // The row callback writes to local totals by reference, so the grid has to be filled before this
  // call returns, unlike the inbox's queued rows.
  FillGrid(
      Find<Grid>("Panel/Scroll/Grid"), Find("Panel/Item"), unread,
      [](const AnchorRef& report) { return InboxRowName(report->id); },
      [&](Object row, const AnchorRef& report) {
        Util::SetRankIconByFeat(row.FindChild<Sprite>("RankIcon"), report->rankNum);
        row.FindChild<Label>("Name").SetLabelText(report->name);
        row.FindChild<Label>("Result").SetLabelText(ResultText(report->win));
        row.FindChild<Label>("Time").SetLabelText(TimeUtil::GetDateString(report->time));
        // The changes are signed, so losses reduce the sum: 30 and -50 give -20.
        feat += report->rank;
        money += report->money;
      });
  Find<Label>("Panel/Sum/Feat").SetLabel(feat);
  Find<Label>("Panel/Sum/Money").SetLabel(money);
}

}  // namespace drossmere
