/*
 * Acts out, on command, what the server would tell the player unasked: new levels, ranks and VIP
 * levels, a raised legion, open bounties, a closed screen or a restart. Each state-changing
 * handler checks its conditions first and throws `CommandError` before it writes anything, then
 * updates the stores, then opens or refreshes the screen that shows the result. `AddShell` hands
 * the handlers to the catalogue, with samples for two screens. The methods at the end carry out
 * the game's own calls for VIP news, accounts, sharing, restarting and bug reports.
 */
#include "UI/Popups/Information.h"
#include "UI/Popups/LevelUp.h"
#include "UI/UI_VIP/Vip.h"
#include "headless/server/Server.h"
#include "headless/services/Device.h"
#include "headless/state/Heroes.h"
#include "headless/state/Player.h"
#include "host/GGameClientMessages.h"
#include "host/Runtimes.h"
#include "host/TABLE.h"
#include "host/stores/AccountInfo.h"
#include "host/stores/ChangeAttribute.h"
#include "host/stores/DataLegion.h"
#include "host/tables/Legion.h"

namespace drossmere {

namespace headless {

namespace {

// Called by the handlers before they touch a store, so that a command given too early ends in an
// error and changes nothing.
void RequireWorld() {
  if (!DataStore::CanUsed()) throw CommandError("the player has not entered the world yet");
}

void OnLevelUp(const Arguments&) {
  RequireWorld();
  PlayerInfo& player = PlayerInfo::Instance();
  // The next level's row doubles as the limit: at level 9 row 10 is looked up, and if the table
  // has none, 9 is the top.
  const ExpRow* const next = TableManager::TableExp().GetElement(player.Level + 1);
  if (!next) throw CommandError("the player is at the top level");
  player.Level = next->index;
  player.Exp = 0;
  GrantFreeMedals();
  CounterOf(Counter::Stamina).count += TABLE::ValueOr(next->cp_reward, 0);
  Open<LevelUp>().Initialize(player.Level);
}

void OnRank(const Arguments& arguments) {
  const bool up = arguments.Choice(0, {"up", "down"}) == 0;
  RequireWorld();
  PlayerInfo& player = PlayerInfo::Instance();
  const RankRow* const rank = TableManager::TableRank().GetElement(player.Rank + (up ? 1 : -1));
  if (!rank) throw CommandError(Join("there is no ", up ? "higher" : "lower", " rank"));
  // Feat restarts at the `Exp` of the rank below the new one. Going up from rank 5 to 6 reads row
  // 5, going down from 5 to 4 reads row 3; with no row below, Feat is 0.
  const RankRow* const below = TableManager::TableRank().GetElement(rank->index - 1);
  player.Rank = rank->index;
  player.Feat = below ? TABLE::ValueOr(below->Exp, 0) : 0;
  Open<Information>().InitRankLevel(*rank, up);
}

void OnVipUp(const Arguments& arguments) {
  // `Has` comes first because the word may be left out, which means the same as `now`.
  const bool later = arguments.Has(0) && arguments.Choice(0, {"now", "later"}) == 1;
  RequireWorld();
  PlayerInfo& player = PlayerInfo::Instance();
  const VipRow* const reached = Store<ConfigTable<VipRow>>().GetElement(player.VipLevel + 1);
  if (!reached) throw CommandError("the player is at the top VIP level");
  ++player.VipLevel;
  player.IsVip = true;
  player.CurVipExp = 0;
  // An invalid `Exp` in the row is stored as 0, so the table's marker never reaches the player's
  // data.
  player.MaxVipExp = TABLE::IsInvalidInt32(reached->Exp) ? 0 : reached->Exp;
  Get<Vip>().UpdatePlayerInfo();
  RefreshHub();
  // Has to be set before `OpenVipLevel`, which clears it. With `later` the flag stays set and the
  // window stays shut.
  ChangeAttribute::Instance().IsVipLevel = true;
  if (later) return Remark("The hub's VIP button will announce the new level");
  ChangeAttribute::Instance().OpenVipLevel();
}

void OnLegionUp(const Arguments&) {
  RequireWorld();
  DataLegion& legion = DataLegion::Instance();
  if (!legion.InLegion()) throw CommandError("the player is in no legion");
  const LegionRow* const next = TableManager::TableLegion().GetElement(legion.Level + 1);
  if (!next) throw CommandError("the legion is at the top level");
  legion.Level = next->Level;
  Open<Information>().InitLegionLevel(*next);
}

void OnBountiesOpen(const Arguments&) {
  RequireWorld();
  Open<Information>().InitOpenWanted();
}

void OnClose(const Arguments& arguments) {
  // An unknown screen and one that is merely closed get separate errors, and `closeUI` is reached
  // only for an open one.
  const WindowConfig* const config = Host().windows.ConfigOf(arguments.Word(0));
  if (!config) throw CommandError(Join("there is no screen ", arguments.Word(0)));
  if (!IsOpen(config->key)) throw CommandError(Join(arguments.Word(0), " is not open"));
  GameUI::closeUI(config->key);
}

}  // namespace

void AddShell(Catalogue& catalogue) {
  catalogue.Event("level-up", "raise the player's level", OnLevelUp);
  catalogue.Event("rank up|down", "promote or demote the player", OnRank);
  catalogue.Event("vip-up [now|later]", "raise the VIP level; later, the hub's button announces it",
                  OnVipUp);
  catalogue.Event("legion-up", "raise the legion's level", OnLegionUp);
  catalogue.Event("bounties-open", "announce the bounty stages", OnBountiesOpen);
  catalogue.Event("close KEY", "close a screen from the host's side, whatever it is doing",
                  OnClose);
  catalogue.Event("restart", "restart the game, as a change of language does",
                  [](const Arguments&) { CodeDynamicCommon::ResetGame(); });

  catalogue.Sample(UI_LEVEL_UP, [] { Open<LevelUp>().Initialize(PlayerInfo::Instance().Level); });
  catalogue.Sample(UI_INFORMATION, [] {
    const RankRow* const rank = PlayerInfo::Instance().RankData();
    // The sample shows the player's present rank as a promotion without changing it, so it needs a
    // row for that rank.
    if (!rank) throw CommandError("the tables have no rank for this screen");
    Open<Information>().InitRankLevel(*rank, true);
  });
}

}  // namespace headless

using namespace headless;

void ChangeAttribute::OpenVipLevel() {
  // Cleared before the lookup, so the news counts as told even if the table has no row for the
  // level.
  IsVipLevel = false;
  if (const auto* vip = Store<ConfigTable<VipRow>>().GetElement(PlayerInfo::Instance().VipLevel)) {
    Open<Information>().InitVipLevel(*vip);
  }
}

// There is only one sample player to a run, so no other account can be signed in to.
void AccountInfo::Login() { CallPlatform(Call("Login")); }

void AccountInfo::Bind() {
  CallPlatform(Call("Bind"));
  // The account changes in the queued step and not in `Bind` itself, so code that runs straight
  // after the call should not count on the new name.
  Host().outbox.Queue([] {
    AccountInfo& account = Instance();
    account.IsPasser = false;
    account.Account = Join("player", PlayerInfo::Instance().PlayerId, "@example.com");
    Remark("Bound to " + account.Account);
  });
}

void AccountInfo::Share(const SheetShare& share) {
  CallPlatform(Call("Share", share.type, share.title, share.image, share.description, share.content,
                    share.url, share.site, share.siteUrl));
}

void AccountInfo::Share(const LinkShare& share) {
  CallPlatform(Call("Share", share.link, share.name, share.caption, share.description));
}

// Answers to the old game's requests would land on the new login screen.
void CodeDynamicCommon::ResetGame() {
  // The old answers are dropped before `StartLayer` runs, so whatever the new start queues is
  // kept.
  LoadScene(Call("ResetGame"), [] {
    Host().outbox.DropAnswers();
    StartLayer();
  });
}

void GGameClientMessages::SubmitBug(std::string_view text) { Unanswered(__func__, text); }

}  // namespace drossmere
