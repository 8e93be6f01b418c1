/*
 * Builds a card for each hero that may be chosen and keeps the choice as one table id, which the
 * confirm button sends. The first card added is chosen at once, and a click on another replaces
 * it.
 */
#include "UI/Hero/SelHero.h"

#include <vector>

#include "Config/Looks.h"
#include "Config/Rows.h"
#include "UI/Hero/GearRules.h"
#include "host/GGameClientMessages.h"
#include "host/Tween.h"
#include "host/stores/DataHero.h"

namespace drossmere {

namespace {

constexpr double kChosenScale = 1.1;

}  // namespace

// Each build of the window starts a new choice: the first card, or nothing while none is offered.
void SelHero::OnStart() {
  m_Index = 0;
  BindClick("Panel/Yes", &SelHero::OnClickYes);
  std::vector<const HeroRow*> offered;
  for (const HeroRow& row : TableManager::TableHero().Datas()) {
    // Heroes whose needInstanceId is empty are left out, as are those already owned.
    if (!row.needInstanceId.empty() && !DataHero::Instance().GetHeroByTableId(row.index)) {
      offered.push_back(&row);
    }
  }
  FillGrid(
      Find<Grid>("Panel/Grid"), Find("Panel/Card"), offered,
      [](const HeroRow* row) { return Join("Hero_", row->index); },
      [this](Object card, const HeroRow* row) { AddCard(card, *row); });
}

// One card for each hero, however many entries its list has.
void SelHero::AddCard(Object card, const HeroRow& row) {
  ShowHeroCard(card, row);
  const Object model = AddModel(card.FindChild("Model"), row.Bone.empty() ? "" : row.Bone.front());
  model.SetLocalEulerAngles({0, 0, 0});

  const auto button = card.FindChild<Checkbox>("Button");
  // Bound before the first card is checked below, so that its handler is in place for that change.
  button.OnChange(Callback(&SelHero::OnClickCheckbox, card));
  BindClick(button, &SelHero::OnClickBtn, row.index, model);
  if (m_Index == 0) {
    m_Index = row.index;
    button.SetChecked(true);
  }
}

void SelHero::OnClickCheckbox(bool checked, Object card) {
  const double scale = checked ? kChosenScale : 1;
  card.SetLocalScale({scale, scale, scale});
}

void SelHero::OnClickBtn(int heroTableId, Object model) {
  m_Index = heroTableId;
  PlayHeroVoice(heroTableId);
  // The model is captured by value, because the callback runs after this method has returned.
  Util::PlayAnimation(model, "victory").OnFinished([model] { Util::PlayAnimation(model, "idle"); });
}

void SelHero::OnClickYes() {
  // The id is still 0 when no card was offered, and then nothing is sent.
  if (m_Index != 0) GGameClientMessages::SelHero(m_Index);
}

}  // namespace drossmere
