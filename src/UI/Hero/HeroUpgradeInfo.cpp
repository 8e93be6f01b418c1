/*
 * Fills two columns for one hero, its present state and the state after its next star. Init has to
 * be called once the window is open, and it draws everything in one pass: name, attributes, star
 * icons and models. Where no further star exists, both columns show the same number of stars.
 */
#include "UI/Hero/HeroUpgradeInfo.h"

#include "Config/Amounts.h"
#include "Config/Rows.h"
#include "Config/ScreenKeys.h"
#include "UI/Hero/GearRules.h"
#include "host/stores/DataHero.h"

namespace drossmere {

namespace {

// A missing step row adds nothing, so the sums in Init need no check of their own.
double Bonus(const HeroStepRow* step, double HeroStepRow::*bonus) {
  return step ? step->*bonus : 0;
}

// Old icons are removed first, so a second call replaces the row instead of lengthening it.
void ShowStarIcons(Grid grid, Object icon, int stars) {
  grid.ClearChildren();
  for (int star = 0; star < stars; ++star) AddRow(grid, icon, Join("Star", star));
  grid.Reposition();
}

}  // namespace

void HeroUpgradeInfo::OnStart() { BindClick("Panel/Bg/Close", &HeroUpgradeInfo::OnClickBack); }

void HeroUpgradeInfo::Init(int tableId) {
  const HeroRef hero = DataHero::Instance().GetHeroByTableId(tableId);
  const HeroRow* const row = hero ? hero->Data() : nullptr;
  if (!row || !Root()) return;
  Find<Label>("Panel/Bg/Title").SetLabelText(row->Name);

  const auto [hp, attack, armour] = DataHero::Instance().GetHeroShowDataByTableIdNotEquip(tableId);
  // Starts as a copy of the present values, which is what the second column shows when the hero
  // has no star row.
  std::array<double, 3> next{hp, attack, armour};
  if (const HeroStarRow* const star = hero->StarData()) {
    next = {
        hp + Bonus(HeroSteps(tableId, star->hplimit - hero->HpLevel), &HeroStepRow::hp) + star->Hp,
        attack + Bonus(HeroSteps(tableId, star->attacklimit - hero->AtkLevel), &HeroStepRow::atk) +
            star->Atk,
        armour + Bonus(HeroSteps(tableId, star->defenlimit - hero->DefLevel), &HeroStepRow::def) +
            star->Def};
  }
  const std::array now{hp, attack, armour};
  const char* const rows[]{"Hp", "Attack", "Armor"};
  for (std::size_t place = 0; place < now.size(); ++place) {
    // Rounding waits until the sums are complete: 10.6 plus 0.6 shows as 11, where rounding each
    // part first would give 10.
    Find<Label>(Join("Panel/Now/", rows[place], "/Value")).SetLabelText(ExactFloor(now[place]));
    Find<Label>(Join("Panel/Next/", rows[place], "/Value")).SetLabelText(ExactFloor(next[place]));
  }

  // Past the top star, the star row of the present star tells whether another follows.
  const HeroStarRow* star = hero->StarData();
  if (!star) {
    star = TableManager::TableHeroInforce().GetElement(HeroStarId(tableId, hero->Star));
  }
  // A star row with number 4 leads to a lookup of star 5, and only a row found there adds an icon.
  const bool hasNext =
      star && TableManager::TableHeroInforce().GetElement(HeroStarId(tableId, star->star + 1));
  const int nextStars = hasNext ? hero->Star + 1 : hero->Star;
  const Object icon = Find("Panel/StarIcon");
  ShowStarIcons(Find<Grid>("Panel/Now/Stars"), icon, hero->Star);
  ShowStarIcons(Find<Grid>("Panel/Next/Stars"), icon, nextStars);

  const Object nowModel = Find("Panel/Now/Model");
  const Object nextModel = Find("Panel/Next/Model");
  nowModel.ClearChildren();
  nextModel.ClearChildren();
  hero->InitializeHeroModel(nowModel);
  hero->InitializeHeroModel(nextModel, nextStars);
}

void HeroUpgradeInfo::OnClickBack() {
  OnClickClose();
  GameUI::openUI(UI_HEROUPGRADE);
}

}  // namespace drossmere
