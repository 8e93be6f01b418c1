/*
 * Fills the member window of one legion: the title and head count, then one row for each member in
 * the order of their posts. The window only displays what Init is given and requests nothing
 * itself.
 */
#include "UI/Ranking/RankLegion.h"

#include "Config/Rows.h"
#include "host/Util.h"

namespace drossmere {

void RankLegion::OnStart() { BindClick("Panel/Close", &RankLegion::OnClickClose); }

void RankLegion::Init(std::string_view name, int level,
                      std::span<const LegionDetailMemberInfo> members, int maxCount) {
  Find<Label>("Panel/Members").SetLabel(members.size(), maxCount);
  Find<Label>("Panel/Title").SetLabel(name, level);
  Find<ScrollPanel>("Panel/Scroll").ResetPosition();
  // The grid sorts by name, which puts the leader first, then officers, elites and members.
  FillGrid(
      Find<Grid>("Panel/Scroll/Grid"), Find("Panel/Item"), members,
      [](const LegionDetailMemberInfo& member) { return Join(member.post, "_RankLegion"); },
      [](Object row, const LegionDetailMemberInfo& member) {
        row.FindChild<Label>("Name").SetLabelText(member.name);
        row.FindChild<Label>("Level").SetLabel(member.level);
        // The post serves twice: a post of 1 names the row 1_RankLegion for sorting and looks up
        // the title under LegionPost_1.
        row.FindChild<Label>("Post").SetLabelText(
            Util::GetStringManager(Join("LegionPost_", member.post)));
        row.FindChild<Label>("Power").SetLabelText(member.atkVal);
      });
}

}  // namespace drossmere
