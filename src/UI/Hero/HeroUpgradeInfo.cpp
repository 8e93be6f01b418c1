#include "UI/Hero/HeroUpgradeInfo.h"

#include <cmath>

#include "Config/Rows.h"
#include "Config/ScreenKeys.h"
#include "UI/Hero/GearRules.h"
#include "host/stores/DataHero.h"

namespace drossmere {

namespace {

const HeroStepRow* StepRow(int tableId, int steps) {
  return TableManager::TableHeroInforceLv().GetElement(tableId * kHeroRowStep + steps);
}

double Bonus(const HeroStepRow* step, double HeroStepRow::*bonus) {
  return step ? step->*bonus : 0;
}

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
  std::array<double, 3> next{hp, attack, armour};
  if (const HeroStarRow* const star = hero->StarData()) {
    next = {hp + Bonus(StepRow(tableId, star->hplimit - hero->HpLevel), &HeroStepRow::hp) +
                star->Hp,
            attack +
                Bonus(StepRow(tableId, star->attacklimit - hero->AtkLevel), &HeroStepRow::atk) +
                star->Atk,
            armour +
                Bonus(StepRow(tableId, star->defenlimit - hero->DefLevel), &HeroStepRow::def) +
                star->Def};
  }
  const std::array now{hp, attack, armour};
  const char* const rows[]{"Hp", "Attack", "Armor"};
  for (int place = 0; place < 3; ++place) {
    Find<Label>(Join("Panel/Now/", rows[place])).SetLabel(std::floor(now[place]));
    Find<Label>(Join("Panel/Next/", rows[place])).SetLabel(std::floor(next[place]));
  }

  // Past the top star, the star row of the present star tells whether another follows.
  const HeroStarRow* star = hero->StarData();
  if (!star) {
    star = TableManager::TableHeroInforce().GetElement(tableId * kHeroRowStep + hero->Star);
  }
  const bool hasNext =
      star && TableManager::TableHeroInforce().GetElement(tableId * kHeroRowStep + star->star + 1);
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
