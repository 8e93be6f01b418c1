/*
 * Shows one opponent's details and offers to change or attack that opponent. SetInfo keeps the
 * details it draws, and both buttons take the opponent's index from them, so they act on whoever
 * was filled in last.
 */
#include "UI/Pvp/NewPvpPlayerInfo.h"

#include <cstdint>

#include "UI/Pvp/RaidRules.h"
#include "host/GGameClientMessages.h"
#include "host/Util.h"
#include "host/tables/Progress.h"

namespace drossmere {

namespace {

/// The one opponent whose feat to win is kept secret.
constexpr std::int64_t kMysteryPlayerId = 1;

}  // namespace

void NewPvpPlayerInfo::OnStart() {
  BindClick("Panel/Bg/Close", &NewPvpPlayerInfo::OnClickClose);
  BindClick("Panel/Change", &NewPvpPlayerInfo::OnClickChange);
  BindClick("Panel/Fighting", &NewPvpPlayerInfo::OnClickFighting);
}

// Can run again while the window is open, so each field is written on every call and nothing of
// the former opponent remains.
void NewPvpPlayerInfo::SetInfo(const PvpOpponentDetailInfo& info) {
  m_Info = info;
  const PvpOpponentInfo& opponent = info.playerView;
  Find<Label>("Panel/ChangeMoney/Money").SetLabelText(MatchCost());
  Util::SetHeadUrl(Find<Sprite>("Panel/Head/Player"), opponent.player_id, opponent.head,
                   opponent.head_url);
  Util::SetFlag(Find<Sprite>("Panel/Head/Flag"), opponent.nation);
  Util::SetRankIconByFeat(Find<Sprite>("Panel/Grid/1Name/Sprite"), opponent.feat);
  Find<Label>("Panel/Grid/1Name/Name").SetLabel(opponent.name, opponent.level);
  // An opponent without a legion has an empty name, which is replaced by a text from the string
  // table.
  Find<Label>("Panel/Grid/2Legion/Label")
      .SetLabelText(info.legionName.empty() ? Util::GetStringManager("Pvp_NoLegion")
                                            : info.legionName);
  Find<Label>("Panel/Grid/3Money/Money").SetLabelText(info.winMoney);
  Find<Label>("Panel/Grid/4Feat/Feat")
      .SetLabelText(opponent.player_id == kMysteryPlayerId ? Text("?") : Text(info.winFeat));
}

void NewPvpPlayerInfo::OnClickChange() {
  // Requests name the opponent by index, not by the player_id used for the picture.
  GGameClientMessages::ChangePvpMatchPlayerReq(m_Info.playerView.index);
}

void NewPvpPlayerInfo::OnClickFighting() {
  // The index is copied into the action, so a later SetInfo cannot turn an attack already under
  // way towards another opponent.
  AttemptAttack([index = m_Info.playerView.index] { GGameClientMessages::ReadyAttackPvp(index); });
}

}  // namespace drossmere
