/*
 * Runs the ladder of battles and boxes: resets, attacks, gifts, an invited hero and recruits.
 * Store<LadderRun> keeps the server's record of the run, while HeroPathAttribute is what the
 * client reads. Resetting, inviting and winning change the record first and then publish it.
 * Offers of recruits are written straight to the client's side, and end when one of them is taken.
 */
#include "headless/state/Ladder.h"

#include <algorithm>
#include <limits>

#include "Config/Globals.h"
#include "UI/HeroPath/HeroPath.h"
#include "UI/HeroPath/HeroPathInfo.h"
#include "UI/HeroPath/HeroPathList.h"
#include "UI/HeroPath/HeroPathRewardItem.h"
#include "UI/HeroPath/LadderRules.h"
#include "headless/server/Battle.h"
#include "headless/server/Server.h"
#include "headless/state/Items.h"
#include "headless/state/Player.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/TABLE.h"

namespace drossmere {

namespace headless {
namespace {

void RedrawLadder() {
  PublishLadder();
  if (HeroPath* const path = IfOpen<HeroPath>()) path->InitBtn();
}

void Reset() {
  CounterState& resets = CounterOf(Counter::LadderResetsUsed);
  // Refused before anything is cleared, so that the present run survives. With a maximum of 1, the
  // first reset takes the count from 0 to 1 and the second is turned down.
  if (resets.count >= resets.max) return ShowPrompt(kCannotNow);
  ++resets.count;
  Store<LadderRun>() = {};
  // The client's side is emptied as well, which also drops fetched heroes and open offers; the
  // redraw then publishes the fresh run.
  HeroPathAttribute::Instance() = {};
  RedrawLadder();
}

void OfferRecruits() {
  HeroPathAttribute& ladder = HeroPathAttribute::Instance();
  ladder.IsRecruit = true;
  ladder.RecruitCorps = Store<LadderOffers>().recruits;
  // The list is a copy of the stored offers, so the level set here follows the player's present
  // corps and leaves the store alone.
  for (HeroPathRecruitInfo& offer : ladder.RecruitCorps) offer.level = ladder.GetSelfCorpsLevel();
}

void Recruit(int baseId) {
  HeroPathAttribute& ladder = HeroPathAttribute::Instance();
  const auto offer = std::ranges::find(ladder.RecruitCorps, baseId, &HeroPathRecruitInfo::tableId);
  // The list emptied below is also the guard: after one choice, a second request finds no offer
  // and is refused.
  if (offer == ladder.RecruitCorps.end()) return ShowPrompt(kUnknown);
  if (const CorpsRow* corps = FindCorpsAtLevel(baseId, offer->level)) {
    Remark(Join("Recruited: ", offer->num, " ", corps->Name));
  }
  ladder.IsRecruit = false;
  ladder.RecruitCorps.clear();
}

void ListHeroes() {
  HeroPathAttribute::Instance().HeroList = Store<LadderOffers>().heroes;
  // A list that arrives after the window has opened is drawn here; without the window it waits in
  // the client's data.
  if (HeroPathList* const list = IfOpen<HeroPathList>()) list->Init();
}

void Invite(int heroId) {
  const auto& offers = HeroPathAttribute::Instance().HeroList;
  const auto offer = std::ranges::find(offers, heroId, &HeroPathInviteInfo::heroId);
  // An id that was not offered and an offered hero without a row both end as null, so one refusal
  // serves both.
  const HeroRow* hero =
      offer == offers.end() ? nullptr : TableManager::TableHero().GetElement(offer->heroTableId);
  if (!hero) return ShowPrompt(kUnknown);
  Store<LadderRun>().invitedHero = hero->index;
  PublishLadder();
  Remark("Invited: " + hero->Name);
}

/// Moves on to the battle behind the next box. Recruits come after every win but the last.
void RecordWin(int step, int stars) {
  HeroPathAttribute& ladder = HeroPathAttribute::Instance();
  // Read before the win is published, since the comparison below needs the level from before it.
  const int levelBefore = ladder.GetSelfCorpsLevel();
  Store<LadderRun>().stars[step] = stars;
  // A win at step 3 leads to step 5, past the box at step 4.
  Store<LadderRun>().step = step + 2;
  PublishLadder();
  if (ladder.GetSelfCorpsLevel() > levelBefore) ladder.IsCorpsUpgrade = true;
  if (!ladder.IsOverHeroPath()) OfferRecruits();
}

void Attack(int step) {
  const HeroPathRow* battle = TableManager::TableHeroPath().GetElement(step);
  // Only the battle the run has reached can be fought: a battle already won cannot be repeated for
  // more stars, nor a later one reached early.
  if (!battle || step != Store<LadderRun>().step || !IsWayClear(step)) {
    return ShowPrompt(kCannotNow);
  }
  BattleSetup setup{.type = FIGHTING_TYPE::PATH_OF_HERO,
                    .instanceId = step,
                    .invitedHero = Store<LadderRun>().invitedHero};
  setup.enemy.Name = battle->name;
  // The step is captured by value, because this function has returned by the time the battle ends.
  // A defeat records nothing, so the same step can be attacked again.
  setup.onOver = [step](bool won, int stars) {
    if (won) RecordWin(step, stars);
  };
  LoadBattle(setup);
}

void OpenBox(int step) {
  const HeroPathAttribute& ladder = HeroPathAttribute::Instance();
  const HeroPathRow* box = TableManager::TableHeroPath().GetElement(step);
  // A box opens only once the run has passed it: with CurIndex at 5, box 4 can be opened and box 6
  // cannot.
  if (!box || step >= ladder.CurIndex || ladder.IsOpenBox(step)) return ShowPrompt(kCannotNow);

  std::vector<Int2> gifts = BoxItems(*box);
  // The money is worked out in 64 bits and cut to the largest int, since the amounts of gifts are
  // ints.
  const auto coins =
      std::min<std::int64_t>(BoxMoney(step, ladder.GetStar(step)), std::numeric_limits<int>::max());
  // Put in front so that the coins lead the text of what was received.
  gifts.insert(gifts.begin(), {ITEM_ID::MONEY, static_cast<int>(coins)});
  for (const auto [itemId, amount] : gifts) AddItem(itemId, amount);
  Remark("Received: " + CostText(gifts));

  Store<LadderRun>().openBoxes.push_back(step);
  if (HeroPath* const path = IfOpen<HeroPath>()) path->InitBtnBtIndex(step);
}

/// Without an offer of recruits, whose window would cover the one that is to be shown.
void ShowLadder() {
  PublishLadder();
  HeroPathAttribute::Instance().IsRecruit = false;
  GameUI::openUI(UI_HEROPATH);
}

void ShowNextBattle() {
  const HeroPathRow* battle = TableManager::TableHeroPath().GetElement(Store<LadderRun>().step);
  if (!battle) throw CommandError("every battle of the ladder is won");
  ShowLadder();
  Open<HeroPathInfo>().Init(*battle);
}

/// Shows the ladder and gives its first closed box with, or without, a drop list.
const HeroPathRow& ShowLadderWithBox(bool withItems) {
  for (const HeroPathRow& row : TableManager::TableHeroPath().Datas()) {
    const bool isClosedBox =
        row.type != HeroPathStep::Battle && !HeroPathAttribute::Instance().IsOpenBox(row.index);
    // The helper is true for a box without a drop list. Asked for items, such a box gives true ==
    // true and is passed over, while a box with a list gives false == true and is taken.
    if (!isClosedBox || TABLE::IsInvalidInt32(row.dropOut) == withItems) continue;
    // Opened only once a box is found, so a search that fails leaves the windows as they were.
    ShowLadder();
    return row;
  }
  throw CommandError("the ladder has no closed box for this screen");
}

}  // namespace

void AddLadder(Catalogue& catalogue) {
  catalogue.Sample(UI_HEROPATH, ShowLadder);
  catalogue.Sample(UI_HEROPATHINFO, ShowNextBattle);
  catalogue.Sample(UI_HEROPATHLIST, [] {
    ShowLadder();
    GGameClientMessages::AskHeroList();
    GameUI::openUI(UI_HEROPATHLIST);
  });
  catalogue.Sample(UI_HEROPATHCORPS, [] {
    ShowLadder();
    // Must follow ShowLadder, which takes back the offer flag that this sets.
    OfferRecruits();
  });
  catalogue.Sample(UI_HEROPATHREWARD, [] {
    const HeroPathRow& box = ShowLadderWithBox(false);
    Open<HeroPathReward>().Init(box);
  });
  catalogue.Sample(UI_HEROPATHREWARD_ITEM, [] {
    const HeroPathRow& box = ShowLadderWithBox(true);
    Open<HeroPathRewardItem>().Init(box);
  });
}

}  // namespace headless

using namespace headless;

void GGameClientMessages::AskHeroPathData_Blocking() { Send(Call(__func__), RedrawLadder); }

void GGameClientMessages::HeroPathReset() { SendSpending(Call(__func__), Reset); }

void GGameClientMessages::HeroPathAttack(int step) {
  SendBattleRequest(Call(__func__, step), [=] { Attack(step); });
}

void GGameClientMessages::HeroPathOpenBox(int step) {
  SendSpending(Call(__func__, step), [=] { OpenBox(step); });
}

void GGameClientMessages::AskHeroList() { Send(Call(__func__), ListHeroes); }

void GGameClientMessages::InviteHero(int heroId, std::int64_t playerId) {
  // The player's id goes into the message only; the hero's id alone decides who is invited.
  Send(Call(__func__, heroId, playerId), [=] { Invite(heroId); });
}

void GGameClientMessages::RecruitCorps(int baseId) {
  SendSpending(Call(__func__, baseId), [=] { Recruit(baseId); });
}

}  // namespace drossmere
