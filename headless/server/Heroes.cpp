/*
 * Carries out the server's side of strengthening a hero, raising its star and taking on a new one,
 * and registers the samples and events that open the hero windows. The handlers refuse before they
 * charge, and charge before they change a hero. Both growth handlers then recompute the fighting
 * value, and redraw the growth window only if it is open. Strengthening lifts the attribute levels
 * to the limits of the present star, which is what a raise demands; the raise then sets them back
 * to zero.
 */
#include "headless/server/Heroes.h"

#include <algorithm>
#include <array>

#include "Config/Globals.h"
#include "UI/Hero/GearRules.h"
#include "UI/Hero/Hero.h"
#include "UI/Hero/HeroAttr.h"
#include "UI/Hero/HeroUpgrade.h"
#include "UI/Hero/HeroUpgradeInfo.h"
#include "UI/Hero/SelHero.h"
#include "headless/server/Server.h"
#include "headless/state/Heroes.h"
#include "headless/state/Items.h"
#include "headless/state/Rules.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/RandomUtil.h"
#include "host/Util.h"
#include "host/stores/DataHero.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

namespace headless {

namespace {

// The server's refusals.
constexpr PromptType kCannotGrow{600215};
constexpr PromptType kFullyStrengthened{600216};
constexpr PromptType kNotFullyStrengthened{600217};
constexpr PromptType kCannotJoin{600218};
constexpr PromptType kJoinedAlready{600107};

// Gives -1 while the player owns no hero, so the samples that use it have to cope with that id.
int FirstHeroId() {
  const auto& heroes = DataHero::Instance().Heros;
  return heroes.empty() ? -1 : heroes.front()->TableId;
}

// Searches by HeroId, the number that the growth requests carry. TableId, which the windows and
// the step table go by, is a different number. Null when no hero has the id.
HeroRef HeroWithId(int heroId) {
  for (const HeroRef& hero : DataHero::Instance().Heros) {
    if (hero->HeroId == heroId) return hero;
  }
  return nullptr;
}

// Ties together what belongs to one attribute: its limit in the star row, its level and value in
// the hero, and its bonus in the step row. Pointers to members let one loop treat the attributes
// alike.
struct Step {
  int HeroStarRow::*limit;
  int PlayerHeroInfo::*level;
  double PlayerHeroInfo::*value;
  double HeroStepRow::*bonus;
};

// The order hp, attack, defence matters: Strengthen fills its results by place in this array and
// hands them to InitHeroAttr one by one.
constexpr std::array kSteps{
    Step{&HeroStarRow::hplimit, &PlayerHeroInfo::HpLevel, &PlayerHeroInfo::HpValue,
         &HeroStepRow::hp},
    Step{&HeroStarRow::attacklimit, &PlayerHeroInfo::AtkLevel, &PlayerHeroInfo::AtkValue,
         &HeroStepRow::atk},
    Step{&HeroStarRow::defenlimit, &PlayerHeroInfo::DefLevel, &PlayerHeroInfo::DefValue,
         &HeroStepRow::def},
};

/// A step that works raises every attribute below its limit by one; one that fails adds luck.
bool IsFullyStrengthened(const PlayerHeroInfo& hero, const HeroStarRow& star) {
  return std::all_of(kSteps.begin(), kSteps.end(),
                     [&](const Step& step) { return hero.*step.level >= star.*step.limit; });
}

/// What is short as a request goes out is what the player was asked to buy.
int AgreedShortfall(int heroId, int HeroStarRow::*need, int material) {
  const HeroRef hero = HeroWithId(heroId);
  const HeroStarRow* const star = hero ? hero->StarData() : nullptr;
  // An unknown hero or star counts as no shortfall here, because the handler refuses such a
  // request itself.
  return star ? Shortfall(material, star->*need) : 0;
}

void Strengthen(int heroId, int agreed) {
  const HeroRef hero = HeroWithId(heroId);
  const HeroStarRow* const star = hero ? hero->StarData() : nullptr;
  if (!star) return ShowPrompt(kCannotGrow);
  if (IsFullyStrengthened(*hero, *star)) return ShowPrompt(kFullyStrengthened);
  // Coins are checked before the material is paid, so that a player who is short of coins loses no
  // material.
  if (!Util::CheckItemNotNotify(ITEM_ID::MONEY, star->lvlmoney)) {
    return ShowPrompt(PromptType::MONEY_NOT_ENOUGH);
  }
  if (!PayMaterialOrRefuse(ITEM_ID::HERO_YINGJI, star->lvlitem, agreed)) return;
  Pay({ITEM_ID::MONEY, star->lvlmoney});

  // The rate counts in ten-thousandths: at 2500, a roll of 2500 works and 2501 fails. The payment
  // above is kept either way.
  const bool works = RandomUtil::RangeRandom(1, 10000) <= star->lvlrate;
  std::array<bool, 3> rose{};
  std::array<double, 3> gains{};
  if (works) {
    for (std::size_t place = 0; place < kSteps.size(); ++place) {
      const Step& step = kSteps[place];
      int& level = (*hero).*step.level;
      // An attribute at its limit is passed over, and so reports no rise and a gain of 0.
      if (level >= star->*step.limit) continue;
      ++level;
      const HeroStepRow* const row = HeroSteps(hero->TableId, level);
      const double value = row ? row->*step.bonus : 0;
      // The bonus of a level replaces the old value and is not added to it, so the gain is the
      // difference: 30 in place of 22 gives 8.
      gains[place] = value - (*hero).*step.value;
      rose[place] = gains[place] > 0;
      (*hero).*step.value = value;
    }
  } else {
    // Luck grows by tenths of its maximum and stops there. With a maximum of 50 and 3 tenths, a
    // failure adds 15, so 20 becomes 35 and 45 becomes 50.
    hero->LuckValue = std::min(
        star->luckmax, hero->LuckValue + star->luckmax * Rules().luckTenthsForAFailure / 10);
  }
  RefreshFighting(*hero);

  // The hero has changed even if the window was closed in the meantime; only the drawing is left
  // out.
  if (!IsOpen(UI_HEROUPGRADE)) return;
  HeroUpgrade& window = Get<HeroUpgrade>();
  window.UpLevelResult(works);
  window.InitUpgradeNeed();
  window.InitHeroAttr(hero->TableId, rose[0], rose[1], rose[2], gains[0], gains[1], gains[2]);
}

void RaiseStar(int heroId, int agreed) {
  const HeroRef hero = HeroWithId(heroId);
  const HeroStarRow* const star = hero ? hero->StarData() : nullptr;
  if (!star) return ShowPrompt(kCannotGrow);
  if (!IsFullyStrengthened(*hero, *star)) return ShowPrompt(kNotFullyStrengthened);
  if (!PayMaterialOrRefuse(ITEM_ID::HERO_HUN, star->staritem, agreed)) return;
  ++hero->Star;
  hero->LuckValue = 0;
  // Levels count within one star, so the climb to the limits starts again from zero.
  for (const Step& step : kSteps) {
    (*hero).*step.level = 0;
    (*hero).*step.value = 0;
  }
  RefreshFighting(*hero);

  if (!IsOpen(UI_HEROUPGRADE)) return;
  HeroUpgrade& window = Get<HeroUpgrade>();
  window.UpgradeResult(true);
  window.InitUpgradeNeed();
  window.InitHeroAttr(hero->TableId, false, false, false, 0, 0, 0);
  window.InitHeroModel(hero->TableId);
}

/// A hero picked in the first-hero choice is free; others are recruits, paid in gold once the
/// player's level allows.
void TakeHero(int tableId) {
  const HeroRow* const row = TableManager::TableHero().GetElement(tableId);
  if (!row) return ShowPrompt(kCannotJoin);
  if (DataHero::Instance().GetHeroByTableId(tableId)) return ShowPrompt(kJoinedAlready);
  const int owned = static_cast<int>(DataHero::Instance().Heros.size());
  // The choice is free for a player without heroes, or while the choice window is open. That
  // window is therefore closed only at the end, after the hero is added.
  if (owned > 0 && !IsOpen(UI_SELHERO)) {
    // The row goes by the number the new hero will have: a player with two heroes needs the level
    // and gold of row 3.
    const HeroCallRow* const call = TableManager::TableHeroCall().GetElement(owned + 1);
    if (!call || call->levelneed > PlayerInfo::Instance().Level) return ShowPrompt(kCannotJoin);
    if (!PayOrRefuse({ITEM_ID::GOLD, call->goldneed})) return;
  }
  AddHero(tableId);
  Remark(Join(row->Name, " joins you"));
  GameUI::closeUI(UI_SELHERO);
}

}  // namespace

void RefreshHeroes() {
  for (const HeroRef& hero : DataHero::Instance().Heros) RefreshFighting(*hero);
  if (Hero* const hero = IfOpen<Hero>()) hero->OnCheckHero(true, hero->m_CurPage);
}

void AddHeroes(Catalogue& catalogue) {
  catalogue.Sample(UI_HEROATTR, [] { Open<HeroAttr>().Init(FirstHeroId()); });
  catalogue.Sample(UI_HEROUPGRADEINFO, [] { Open<HeroUpgradeInfo>().Init(FirstHeroId()); });
  catalogue.Event("growth", "open the hero growth window, as the host does for the hero home",
                  [](const Arguments&) {
                    if (!IsOpen(CITY_MAIN)) throw CommandError("heroes grow only in the city");
                    GameUI::openUI(UI_HEROUPGRADE);
                  });
  catalogue.Event("first-hero", "offer the choice of a first hero", [](const Arguments&) {
    if (!IsOpen(CITY_MAIN)) throw CommandError("the first hero is chosen in the city");
    GameUI::openUI(UI_SELHERO);
  });
  catalogue.Event("dismiss", "close the first-hero choice, which has no close control",
                  [](const Arguments&) {
                    if (!IsOpen(UI_SELHERO)) throw CommandError("no such window is open");
                    GameUI::closeUI(UI_SELHERO);
                  });
}

}  // namespace headless

using namespace headless;

void GGameClientMessages::HeroUpgrade(int heroId) {
  // Worked out here and not in the closure, because the stock may have changed by the time that
  // runs.
  const int agreed = AgreedShortfall(heroId, &HeroStarRow::lvlitem, ITEM_ID::HERO_YINGJI);
  SendSpending(Call(__func__, heroId), [=] { Strengthen(heroId, agreed); });
}

void GGameClientMessages::HeroUpStar(int heroId) {
  const int agreed = AgreedShortfall(heroId, &HeroStarRow::staritem, ITEM_ID::HERO_HUN);
  SendSpending(Call(__func__, heroId), [=] { RaiseStar(heroId, agreed); });
}

void GGameClientMessages::SelHero(int heroTableId) {
  SendSpending(Call(__func__, heroTableId), [=] { TakeHero(heroTableId); });
}

}  // namespace drossmere
