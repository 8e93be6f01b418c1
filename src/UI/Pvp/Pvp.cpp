/*
 * Leads from a click on the match button to the loading of a battle. AttemptAttack calls
 * StartMatching at once, asks about the shield first, or offers more attacks; SetTarget then
 * receives the opponent, shows them and sets the timers that end in the battle. The player's own
 * rank and record are written on start, the match cost at each show and the attack count whenever
 * UpdateSurplus runs.
 */
#include "UI/Pvp/Pvp.h"

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "Config/Looks.h"
#include "Config/ScreenKeys.h"
#include "UI/Pvp/RaidRules.h"
#include "host/GGameClientMessages.h"
#include "host/TABLE.h"
#include "host/Util.h"
#include "host/World.h"
#include "host/stores/DataCountInfo.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

namespace {

// The seconds from finding an opponent to the loading mark, and to the battle.
constexpr double kLoadingDelay = 0.5;
constexpr double kBattleDelay = 2;

constexpr int kNoPreviousOpponent = 0;

void StartMatching() {
  PvpAttribute& pvp = PvpAttribute::Instance();
  // Each new match starts the count at 1 again, and the request carries that same number.
  pvp.MatchCount = 1;
  GGameClientMessages::Pvp_StartMatching(pvp.MatchCount, kNoPreviousOpponent);
  GameUI::ShowLoading(LoadingKind::PvpMatching);
}

void ShowRank(Object side, const RankRow& rank) {
  side.FindChild<Label>("Rank/Name").SetLabelText(rank.Name);
  side.FindChild<Sprite>("Rank/Icon").SetSpriteName(rank.Icon);
}

}  // namespace

void Pvp::OnStart() {
  BindClick("Panel/Bg/Close", &Pvp::OnClickClose);
  BindOpen("Panel/Own/Head", UI_PVP_PLAYER_INFO);
  LuaUIEventListener::onClick(Root().FindOptional("Panel/Own/Ranks"),
                              [] { GameUI::openUI(UI_RANKDESCRIBE); });
  LuaUIEventListener::onClick(Find("Panel/Attacks/Buy"), BuyAttacks);
  LuaUIEventListener::onClick(Find("Panel/Match"), [] { AttemptAttack(StartMatching); });
  ShowOwnSide();
  UpdateSurplus();
}

void Pvp::OnShow() { Find<Label>("Panel/Match/Cost").SetLabelText(MatchCost()); }

void Pvp::UpdateSurplus() {
  Find<Label>("Panel/Attacks/Count").SetLabel(DataCountInfo::getCount(Counter::PvpAttacksLeft));
}

void Pvp::ShowOwnSide() const {
  const PlayerInfo& player = PlayerInfo::Instance();
  // Without a rank row the rank's texts and icon are left as they are, while the head, feat and
  // record below are still filled.
  if (const RankRow* rank = player.RankData()) {
    ShowRank(Find("Panel/Own"), *rank);
    Find<Label>("Panel/Own/Description").SetLabelText(rank->miaoshu);
  }
  ShowHead(Find<Sprite>("Panel/Own/Head"), player);
  Find<Label>("Panel/Own/Feat").SetLabel(player.Feat, NextRankFeat());
  Find<Label>("Panel/Record").SetLabel(player.FightingCount, player.VictoryCount, WinRate());
}

void Pvp::SetTarget(const PvpTargetInfo& info) {
  ShowTarget(info);
  addTimeCallBack(kLoadingDelay, [] { GameUI::ShowLoading(LoadingKind::PvpMatching); });
  // This runs after SetTarget has returned, so it holds its own copy of info instead of the
  // reference. ShowLoading is called at 0.5 seconds and HideLoading at 2, just before the level
  // starts to load.
  addTimeCallBack(kBattleDelay, [info] {
    GameUI::HideLoading(LoadingKind::PvpMatching);
    World::LoadLevelAsync_lua(info);
  });
}

void Pvp::ShowTarget(const PvpTargetInfo& info) const {
  Find<Label>("Panel/Target/Name")
      .SetLabelText(Util::Format("{0}(Lv.{1})", info.player_name, info.player_level));
  const RankRow* const rank = Util::getRankData(info.player_feat);
  if (!rank) return;

  ShowRank(Find("Panel/Target"), *rank);
  const auto feat = Find<Label>("Panel/Target/Feat");
  const auto bar = Find<Slider>("Panel/Target/FeatBar");
  // A rank with an invalid Exp has nothing further to count towards, so its bar is full. Otherwise
  // a feat of 300 with an Exp of 400 reads as 300 out of 400.
  if (TABLE::IsInvalidInt32(rank->Exp)) {
    feat.SetLabelText("-");
    bar.SetValue(1);
  } else {
    feat.SetLabelText(OutOf(info.player_feat, rank->Exp));
    ShowFraction(bar, info.player_feat, rank->Exp);
  }
}

}  // namespace drossmere
