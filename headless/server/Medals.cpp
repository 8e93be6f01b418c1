/*
 * Answers the client's medal and lottery requests and opens the medal screens as samples. Each
 * GGameClientMessages method hands SendSpending a text naming the request and a function that does
 * the work. That function looks up its rows and the hero's medal first, refuses with a prompt if
 * something does not fit, and then takes the payment or items before it changes the medal. The
 * medals live in the shared hero store, so the windows are told to redraw after a change.
 */
#include "headless/state/Medals.h"

#include <vector>

#include "Config/Globals.h"
#include "UI/LuckyDraw/LuckyDrawAnim.h"
#include "UI/LuckyDraw/LuckyDrawInfo.h"
#include "UI/Medal/MedalInfo.h"
#include "UI/Medal/MedalOpen.h"
#include "UI/Medal/MedalRules.h"
#include "UI/Medal/MedalUI.h"
#include "headless/server/Server.h"
#include "headless/state/Equipment.h"
#include "headless/state/Heroes.h"
#include "headless/state/Items.h"
#include "host/GGameClientMessages.h"
#include "host/RandomUtil.h"
#include "host/TABLE.h"
#include "host/stores/DataHero.h"
#include "host/stores/LuckDrawAttribute.h"
#include "host/stores/PlayerInfo.h"
#include "host/tables/Units.h"

namespace drossmere {

namespace headless {

namespace {

using Lottery = LuckyDrawAnim::Lottery;
using Count = LuckyDrawAnim::Count;

/// Every draw of either lottery pays for the cards that the one lottery window deals.
constexpr const char* kMedalDraw = "a medal draw";

/// What a draw may bring: every medal-type item.
std::vector<int> Prizes() {
  // Each medal-type row enters the list once, whatever its quality, and a table without such rows
  // gives an empty list.
  std::vector<int> prizes;
  for (const ItemRow& row : TableManager::TableItem().Datas()) {
    if (row.Type == ITEMTYPE::Medal) prizes.push_back(row.index);
  }
  return prizes;
}

/// Charges a draw, or takes a free single draw when one is waiting, and deals the prizes.
void AnswerDraw(Lottery lottery, Count count) {
  const int freeDraw = LuckyDrawAnim::FreeDrawOf(lottery);
  const LuckDrawMedalRow* const price =
      TableManager::TableLuckDrawMedal().GetElement(LuckyDrawAnim::PriceRowOf(lottery, count));
  auto& state = Store<Lotteries>();
  // The free draw is tried before the price, so it needs no price row and takes no money. Using it
  // starts its countdown again. A ten-fold draw skips this branch and is paid for even while a
  // free draw waits.
  if (count == Count::One && LuckDrawAttribute::Instance().IsFreeDraw(freeDraw)) {
    state.freeDraws[freeDraw].Start(state.freeDrawSeconds[freeDraw]);
  } else if (!price) {
    return ShowPrompt(kUnknown);
  } else if (!PayOrRefuse(price->NeedMoney)) {
    return;
  }

  const std::vector<int> prizes = Prizes();
  if (prizes.empty()) return ShowPrompt(kCannotNow);
  std::vector<int> drawn;
  for (int n = count == Count::Ten ? 10 : 1; n > 0; --n) {
    // The upper bound is the last index: with 5 prizes the range is 0 to 4. Nothing is taken out
    // of the list, so one draw of ten can bring the same medal several times.
    const auto drawnIndex = RandomUtil::RangeRandom(0, static_cast<int>(prizes.size()) - 1);
    const int prize = prizes[static_cast<std::size_t>(drawnIndex)];
    GrantItem(prize);
    drawn.push_back(prize);
  }
  // The prizes are already granted at this point, so a closed window costs the player just the
  // animation.
  if (LuckyDrawAnim* const anim = IfOpen<LuckyDrawAnim>()) anim->Init(count, drawn);
}

// Searches by HeroId, the id that the requests carry, and gives null for an unknown one. The
// windows are opened with the hero's TableId instead, so the two ids must not be mixed up.
HeroRef HeroOf(int heroId) {
  for (const HeroRef& hero : DataHero::Instance().Heros) {
    if (hero->HeroId == heroId) return hero;
  }
  return nullptr;
}

/// Tells the open screens that a medal changed.
void MedalChanged(int medalId) {
  Get<MedalUI>().UpdateMedal(medalId);
  Get<MedalUI>().UpdateMedalMoneyColor();
}

// Every check comes before the payment, so a refused purchase costs nothing. The level check lets
// an equal level pass: a medal with openLev 10 is refused at level 9 and sold at level 10.
void BuyMedal(int heroId, int medalId) {
  const HeroRef hero = HeroOf(heroId);
  const MedalAttributeRow* const medal = TableManager::TableMedalAttribute().GetElement(medalId);
  // A medal whose openLev is marked invalid cannot be bought; ShowLockedMedal passes over the same
  // rows.
  if (!hero || !medal || TABLE::IsInvalidInt32(medal->openLev)) {
    return ShowPrompt(kUnknown);
  }
  // Keeps a hero from buying the same medal twice.
  if (hero->GetMedalInfo(medalId)) return ShowPrompt(kCannotNow);
  if (PlayerInfo::Instance().Level < medal->openLev) {
    return ShowPrompt(PromptType::NEED_PLAYER_LEVEL, medal->openLev);
  }
  if (!PayOrRefuse(medal->OpenNeedMoney)) return;
  hero->Medals.push_back(std::make_shared<HeroMedalInfo>(HeroMedalInfo{.TableId = medalId}));
  MedalChanged(medalId);
}

/// Feeds a unit of each stack named, as often as it is named, and raises the level as far as the
/// experience goes.
void FeedMedal(int heroId, int medalId, const std::vector<int>& itemIds) {
  const HeroRef hero = HeroOf(heroId);
  const MedalRef medal = hero ? hero->GetMedalInfo(medalId) : nullptr;
  if (!medal) return ShowPrompt(kUnknown);
  std::int64_t exp = 0;
  for (const int itemId : itemIds) {
    // The stack is looked up anew for each entry because an earlier one may have used it up.
    // Naming a stack twice feeds two units if it still holds them.
    const ItemRef item = FindItem(itemId);
    const ItemRow* const row = item ? item->Data() : nullptr;
    // The order of the tests matters: TakeFrom comes last, so an item of another type is not used
    // up, and experience counts only for a unit really taken.
    if (row && row->Type == ITEMTYPE::Medal && TakeFrom(item, 1)) exp += row->exp;
  }
  // The experience is summed first and applied in one step, so one request can raise several
  // levels.
  const Projection grown = CalculateExp(medalId, medal->Level, medal->Exp, exp);
  medal->Level = grown.level;
  // Where NeedExp gives zero for the level reached, no further experience is kept: a remainder of
  // 40 is stored as 0. On other levels the remainder counts towards the next one.
  medal->Exp = NeedExp(medalId, grown.level) ? static_cast<int>(grown.exp) : 0;
  Get<MedalInfo>().UpdateShow();
  MedalChanged(medalId);
}

// The star row is read for the present StarLv, so its price is that of the step to the next star,
// and StarLv may rise only after the payment. An unknown hero or medal and a row without a valid
// price all end in the same prompt.
void StarMedal(int heroId, int medalId) {
  const HeroRef hero = HeroOf(heroId);
  const MedalRef medal = hero ? hero->GetMedalInfo(medalId) : nullptr;
  const MedalStarRow* const star =
      medal ? TableManager::GetMedalStarData(MedalKind(medalId), medal->StarLv) : nullptr;
  if (!star || TABLE::IsInvalid(star->needNum)) return ShowPrompt(kCannotNow);
  if (!PayOrRefuse(star->needNum)) return;
  ++medal->StarLv;
  MedalChanged(medalId);
  // The hero is not null here, since a star row is found only through a medal, and a medal only
  // through its hero.
  if (MedalInfo* const info = IfOpen<MedalInfo>()) info->Init(hero->TableId, medalId);
}

void OnLottery(const Arguments& arguments) {
  if (!IsOpen(UI_LUCKYDRAW)) throw CommandError("a lottery is chosen on the lucky draw window");
  const auto lottery =
      arguments.Choice(0, {"diamonds", "coins"}) == 0 ? Lottery::Diamonds : Lottery::Coins;
  Open<LuckyDrawAnim>().UpdateBtnMoney(lottery);
}

/// The dearest medal, as a locked card of the first hero opens it.
void ShowLockedMedal() {
  const auto& heroes = DataHero::Instance().Heros;
  // A player without heroes still gets the screen, with 0 as the hero.
  const int hero = heroes.empty() ? 0 : heroes.front()->TableId;
  const MedalAttributeRow* dearest = nullptr;
  for (const MedalAttributeRow& row : TableManager::TableMedalAttribute().Datas()) {
    // Dearest means the highest Quality, not the highest price. The strict comparison keeps the
    // first of equals: of qualities 3, 5 and 5 the second row wins.
    if (!TABLE::IsInvalidInt32(row.openLev) && (!dearest || row.Quality > dearest->Quality)) {
      dearest = &row;
    }
  }
  if (!dearest) throw CommandError("the tables have no medal for this screen");
  Open<MedalOpen>().Init(hero, dearest->index);
}

/// A medal that a hero carries, as its card in the hall opens it. A player whose heroes carry
/// none is given a hero, if need be, and the first medal.
void ShowOwnedMedal() {
  for (const HeroRef& hero : DataHero::Instance().Heros) {
    if (!hero->Medals.empty()) {
      return Open<MedalInfo>().Init(hero->TableId, hero->Medals.front()->TableId);
    }
  }
  const auto& heroes = DataHero::Instance().Heros;
  const auto& kinds = TableManager::TableHero().Datas();
  const auto& medals = TableManager::TableMedalAttribute().Datas();
  // Tested before anything is added, so a sample that fails leaves the player unchanged.
  if ((heroes.empty() && kinds.empty()) || medals.empty()) {
    throw CommandError("the tables have no hero or no medal for this screen");
  }
  const HeroRef hero = heroes.empty() ? AddHero(kinds.front().index) : heroes.front();
  // The medal stays with the hero after the sample, so the next run finds it in the loop above and
  // adds nothing.
  hero->Medals.push_back(
      std::make_shared<HeroMedalInfo>(HeroMedalInfo{.TableId = medals.front().index}));
  Open<MedalInfo>().Init(hero->TableId, medals.front().index);
}

}  // namespace

void AddMedals(Catalogue& catalogue) {
  catalogue.Event("lottery diamonds|coins", "choose a lottery on the lucky draw window", OnLottery);
  catalogue.Sample(UI_MEDAL, [] { Open<MedalUI>().Init(); });
  catalogue.Sample(UI_MEDALOPEN, ShowLockedMedal);
  catalogue.Sample(UI_MEDALINFO, ShowOwnedMedal);
  catalogue.Sample(UI_LUCKYDRAWANIM,
                   [] { Open<LuckyDrawAnim>().UpdateBtnMoney(Lottery::Diamonds); });
  catalogue.Sample(UI_LUCKYDRAW_INFO, [] { Open<LuckyDrawInfo>().Init(Lottery::Diamonds); });
}

}  // namespace headless

using namespace headless;

void GGameClientMessages::OnBuyMedal(int heroId, int medalId) {
  SendSpending(Call(__func__, heroId, medalId), [=] { BuyMedal(heroId, medalId); });
}

void GGameClientMessages::OnUpgradeMedalLevel(int heroId, int medalId,
                                              std::span<const int> itemIds) {
  // The span only views the caller's memory, so the ids are copied for a function that may run
  // after the caller has returned.
  std::vector<int> units(itemIds.begin(), itemIds.end());
  std::string listed;
  // The separator is left out before the first id, so the ids 4 and 7 are listed as "4, 7".
  for (const int unit : units) listed += Join(listed.empty() ? "" : ", ", unit);
  SendSpending(Join(__func__, "(", heroId, ", ", medalId, ", [", listed, "])"),
               [=] { FeedMedal(heroId, medalId, units); });
}

void GGameClientMessages::OnUpgradeMedalStar(int heroId, int medalId) {
  SendSpending(Call(__func__, heroId, medalId), [=] { StarMedal(heroId, medalId); });
}

// The draws without the suffix belong to the diamond lottery, those ending in _Money to the coin
// lottery.
void GGameClientMessages::OnLuckyDraw_One() {
  SendSpending(
      Call(__func__), [] { AnswerDraw(Lottery::Diamonds, Count::One); }, kMedalDraw);
}

void GGameClientMessages::OnLuckyDraw_One_Money() {
  SendSpending(
      Call(__func__), [] { AnswerDraw(Lottery::Coins, Count::One); }, kMedalDraw);
}

void GGameClientMessages::OnLuckyDraw_Ten() {
  SendSpending(
      Call(__func__), [] { AnswerDraw(Lottery::Diamonds, Count::Ten); }, kMedalDraw);
}

void GGameClientMessages::OnLuckyDraw_Ten_Money() {
  SendSpending(
      Call(__func__), [] { AnswerDraw(Lottery::Coins, Count::Ten); }, kMedalDraw);
}

}  // namespace drossmere
