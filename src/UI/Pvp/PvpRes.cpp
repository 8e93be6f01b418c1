/*
 * Shows one refinery and sends the request to attack it or to change to another. SetInfo keeps the
 * refinery's data and derives the names, buttons, countdown and bonus from it, by comparing the
 * owner and the holder with the player. The click on either attack button later reads the kept
 * data, so SetInfo has to come first.
 */
#include "UI/Pvp/PvpRes.h"

#include <string_view>

#include "Config/Amounts.h"
#include "Config/Looks.h"
#include "UI/Pvp/RaidRules.h"
#include "host/GGameClientMessages.h"
#include "host/TABLE.h"
#include "host/Util.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

namespace {

constexpr std::string_view kRefineryModel = "Art/Model/NewBuild/YinChaoChang_LV15";

bool IsThePlayer(const PvpPlayerView& view) {
  return view.player_id == PlayerInfo::Instance().PlayerId;
}

void ShowPerson(Object row, const PvpPlayerView& person) {
  row.FindChild<Label>("Value").SetLabelText(
      Join(IsThePlayer(person) ? kFriendlyTag : kHostileTag, person.name));
  Util::SetFlag(row.FindChild<Sprite>("Flag"), person.nation);
}

/// The refinery bonus of the rank reached with that feat, in whole percent.
std::int64_t BonusPercent(int feat) {
  const RankRow* const rank = Util::getRankData(feat);
  // A field2 of 1500 gives 1500 * 1 / 100 = 15 percent. A feat without a rank row gives 0.
  return rank ? ScaleDown(TABLE::ValueOr(rank->mybuff.field2, 0), 1, 100) : 0;
}

}  // namespace

void PvpRes::OnStart() {
  BindClick("Panel/Bg/Close", &PvpRes::OnClickClose);
  LuaUIEventListener::onClick(Find("Panel/Button/Change"),
                              GGameClientMessages::ChangePvpFactoryReq);
  BindClick("Panel/Button/Fighting", &PvpRes::OnClickFighting);
  BindClick("Panel/Fighting", &PvpRes::OnClickFighting);

  // The object already in the layout is hidden so that the model added next stands there alone.
  Find("Panel/Build/Build").SetActive(false);
  const Object model = AddModel(Find("Panel/Build"), kRefineryModel);
  model.SetLocalScale({20, 20, 1});
  model.SetLocalPosition({0, 0, -10});
}

void PvpRes::SetInfo(const PvpFactoryInfo& info) {
  m_Info = info;
  ShowPerson(Find("Panel/Grid/1Own"), info.owner_view);
  ShowPerson(Find("Panel/Grid/2Target"), info.winer_view);

  const bool isOwner = IsThePlayer(info.owner_view);
  const bool isHolder = IsThePlayer(info.winer_view);
  // The holder gets no buttons. An owner who has lost the refinery gets the attack alone, and
  // anybody else gets the group with both the change and the attack.
  Find("Panel/Button").SetActive(!isHolder && !isOwner);
  Find("Panel/Fighting").SetActive(!isHolder && isOwner);

  const PvpAttribute& pvp = PvpAttribute::Instance();
  // The owner sees their own timer even while somebody else holds the refinery. The icon's state
  // is decided once here and stays until the next SetInfo.
  const TimeCallBack& countdown = isOwner ? pvp.MyTimer : pvp.TargetTimer;
  Util::SetCountDown(Find<Label>("Panel/Grid/3Time/Value"), countdown);
  Find("Panel/Grid/3Time/Icon").SetActive(!countdown.IsOver());
  Find<Label>("Panel/Func/Value").SetLabel(BonusPercent(info.owner_view.feat));
}

// The request names the owner, whoever holds the refinery, and the server alone decides on it.
void PvpRes::OnClickFighting() {
  GGameClientMessages::AttackPvpFactoryReq(m_Info.owner_view.player_id);
}

}  // namespace drossmere
