#include "headless/state/Rankings.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "Config/Screens.h"
#include "UI/Ranking/RankHeroInfo.h"
#include "UI/Ranking/RankLegion.h"
#include "UI/Ranking/Ranking.h"
#include "UI/Ranking/RankingPanel.h"
#include "UI/RankingOld/RankingOld.h"
#include "headless/server/Server.h"
#include "host/GGameClientMessages.h"

namespace drossmere {

namespace headless {

namespace {

/// The hero whose card the player asked for last, and its owner.
struct AskedHero {
  std::pair<std::int64_t, std::int64_t> id{-1, -1};
};

/// The legion whose detail the player asked for last.
struct AskedLegion {
  std::int64_t id = -1;
};

}  // namespace

void AddRankings(Catalogue& catalogue) {
  catalogue.Event("oldrankings", "open the earlier rankings window, which no screen offers",
                  [](const Arguments&) { GameUI::openUI(UI_OLD_RANKING); });
  catalogue.Sample(UI_RANKLEGION, [] {
    GameUI::openUI(UI_RANKING);
    const LegionDetail& legion = Store<RankingSamples>().legions.at(0);
    Open<RankLegion>().Init(legion.name, legion.level, legion.members, legion.maxCount);
  });
  catalogue.Sample(UI_RANKHEROINFO, [] {
    GameUI::openUI(UI_RANKING);
    Open<RankHeroInfo>().Init(Store<RankingSamples>().heroes.at(0).hero);
  });
}

}  // namespace headless

using namespace headless;

void GGameClientMessages::AskRankingData(RANKING_TYPE kind, RANKING_FORM scope) {
  Send(Call(__func__, kind, scope), [kind, scope] {
    Store<HeldRankings>().held.insert({kind, scope});
    const auto& rows = DataRanking::Instance().GetRankingData(kind, scope);
    if (IsOpen(UI_RANKING)) PanelOf(kind).Init(scope, rows);
    if (IsOpen(UI_OLD_RANKING) && scope == RANKING_FORM::GLOBAL1) OldPanelOf(kind).Init();
  });
}

void GGameClientMessages::AskLegionData(std::int64_t legionId) {
  // The detail shows the legion asked for last: a late answer for one left is not shown.
  Store<AskedLegion>().id = legionId;
  Send(Call(__func__, legionId), [legionId] {
    if (Store<AskedLegion>().id != legionId) return;
    const auto& legions = Store<RankingSamples>().legions;
    const auto legion = std::ranges::find(legions, legionId, &LegionDetail::id);
    if (legion == legions.end()) return;
    Open<RankLegion>().Init(legion->name, legion->level, legion->members, legion->maxCount);
  });
}

void GGameClientMessages::AskHeroInfo(std::int64_t heroId, std::int64_t ownerId,
                                      std::optional<std::string_view> ownerName) {
  std::string call =
      ownerName ? Call(__func__, heroId, ownerId, *ownerName) : Call(__func__, heroId, ownerId);
  // The card shows the hero asked for last: a late answer for one left is not shown.
  Store<AskedHero>().id = {heroId, ownerId};
  Send(std::move(call), [heroId, ownerId] {
    if (Store<AskedHero>().id != std::pair(heroId, ownerId)) return;
    const auto& heroes = Store<RankingSamples>().heroes;
    const auto hero = std::ranges::find(heroes, heroId, &RankedHero::id);
    if (hero == heroes.end()) return;
    Open<RankHeroInfo>().Init(hero->hero);
  });
}

}  // namespace drossmere
