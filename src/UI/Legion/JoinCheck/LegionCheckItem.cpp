/*
 * Draws one applicant and passes or turns down that player. After either decision the row is
 * removed through LegionCheck without waiting for an answer.
 */
#include "UI/Legion/JoinCheck/LegionCheckItem.h"

#include "Config/Screens.h"
#include "UI/Legion/JoinCheck/LegionCheck.h"
#include "UI/Legion/LegionPosts.h"
#include "host/GGameClientMessages.h"
#include "host/Util.h"
#include "host/tables/Progress.h"

namespace drossmere {

void LegionCheckItem::OnStart() {
  BindClick("Pass", &LegionCheckItem::OnClickPass);
  BindClick("Reject", &LegionCheckItem::OnClickReject);
}

void LegionCheckItem::Init(const LegionApplicantInfo& applicant) {
  m_PlayerId = applicant.playerId;
  // The name stands between a colour tag picked by fight value and the closing [-].
  Find<Label>("Name").SetLabelText(
      Join("[", Util::GetColorByFightVal(applicant.fight), "]", applicant.name, "[-]"));
  Find<Label>("Level").SetLabel(applicant.level);
  if (const RankRow* rank = Util::getRankData(applicant.feat)) {
    Find<Sprite>("Rank").SetSpriteName(rank->Icon);
  }
}

void LegionCheckItem::OnClickPass() {
  // An id of 0 must not get through, because the host messages take 0 as every applicant.
  if (m_PlayerId <= 0 || !ManagesLegion(OwnPost())) return;
  GGameClientMessages::LegionCheckYes(m_PlayerId);
  Get<LegionCheck>().UpdateShow(m_PlayerId);
}

void LegionCheckItem::OnClickReject() {
  if (m_PlayerId <= 0 || !ManagesLegion(OwnPost())) return;
  GGameClientMessages::LegionCheckNo(m_PlayerId);
  // Kept last, as it destroys the row that this component sits on.
  Get<LegionCheck>().UpdateShow(m_PlayerId);
}

}  // namespace drossmere
