/*
 * Builds the medal hall in steps: OnShow makes a tab for each hero, a checked tab runs
 * OnSelectHero, and that fills the hero panel and the card grid. The grid's cells become MedalItem
 * cards, and m_Medals keeps weak references to them, so later updates reach the cards without
 * rebuilding the grid. A tap that a card passes on opens MedalInfo for the selected hero. That
 * selection lives in m_HeroId and m_HeroInfo, which the later steps read.
 */
#include "UI/Medal/MedalUI.h"

#include <string>
#include <vector>

#include "Config/Rows.h"
#include "Config/Screens.h"
#include "UI/Medal/MedalInfo.h"
#include "host/TABLE.h"
#include "host/Tween.h"

namespace drossmere {

namespace {

constexpr double kModelScale = 60;
constexpr double kPowerSeconds = 0.5;
constexpr int kStarIcons = 5;

/// The grid sorts the cards by name: by quality, lowest first, then by kind.
std::string CardName(int medalId) {
  const MedalAttributeRow* const medal = TableManager::TableMedalAttribute().GetElement(medalId);
  const int quality = medal ? medal->Quality : 0;
  // Padding makes text order match number order: quality 3 and kind 7 give Medal0307, and quality
  // 2 sorts before 10.
  return Join("Medal", ZeroPadded(quality, 2), ZeroPadded(MedalKind(medalId), 2));
}

}  // namespace

void MedalUI::OnStart() {
  m_HeroId = 0;
  m_HeroInfo = nullptr;
  m_Medals.clear();
  BindClick("Panel/Close", &MedalUI::OnClickClose);
  BindOpen("Panel/Hint", UI_MEDALEXPLAIN);
}

void MedalUI::OnShow() {
  FillGrid(Find<Grid>("Panel/Heroes/Grid"), Find("Panel/Heroes/Tab"), DataHero::Instance().Heros,
           [this](Object tab, const HeroRef& hero) {
             const auto box = tab.GetComponent<Checkbox>();
             const HeroRow* const row = hero->Data();
             box.FindChild<Label>("Label").SetLabelText(row ? row->Name : "");
             box.OnChange(Callback(&MedalUI::OnSelectHero, hero->TableId));
           });
  if (!DataHero::Instance().Heros.empty()) {
    Find<Checkbox>("Panel/Heroes/Grid/Tab").SetChecked(true);
  }
}

void MedalUI::OnSelectHero(bool checked, int heroTableId) {
  if (!checked) return;
  m_HeroId = heroTableId;
  m_HeroInfo = DataHero::Instance().GetHeroByTableId(heroTableId);
  if (!m_HeroInfo) return;

  const Object anchor = Find("Panel/Hero/Model");
  anchor.ClearChildren();
  const Object model = m_HeroInfo->InitializeHeroModel(anchor);
  model.SetLayer(LayerDefine::UI);
  model.SetLocalScale({kModelScale, kModelScale, model.GetLocalScale().z});
  ShowHeroPanel();
  ShowCards();
}

void MedalUI::ShowHeroPanel() {
  if (!m_HeroInfo) return;
  const HeroRow* const row = m_HeroInfo->Data();
  Find<Label>("Panel/Hero/Name").SetLabelText(row ? row->Name : "");
  Util::PlayAnimation(Find("Panel/Hero/Power"));
  TweenNumber(Find<Label>("Panel/Hero/Power/Label"), kPowerSeconds, m_HeroInfo->Fighting);
  // A hero with Star 3 gets Star1 on icons 1 to 3 and Star2 on icons 4 and 5.
  for (int star = 1; star <= kStarIcons; ++star) {
    Find<Sprite>(Join("Panel/Hero/Stars/Star", star))
        .SetSpriteName(star <= m_HeroInfo->Star ? "Star1" : "Star2");
  }
}

// Needs m_HeroInfo to be set; OnSelectHero returns before this call when the hero is not found.
void MedalUI::ShowCards() {
  // A medal that the hero has not unlocked shows at its first level and grade.
  std::vector<Face> faces;
  for (const MedalAttributeRow& row : TableManager::TableMedalAttribute().Datas()) {
    // Only rows with an unlock level become cards; the same table also holds the rows for single
    // levels that NeedExp reads.
    if (TABLE::IsInvalidInt32(row.openLev)) continue;
    const MedalRef medal = m_HeroInfo->GetMedal(row.index);
    faces.push_back(medal ? Face{medal->TableId, medal->Level, medal->StarLv, true}
                          : Face{row.index, 1, 1, false});
  }
  // AddCard appends while the grid fills, so the entries of the last hero must go first.
  m_Medals.clear();
  FillGrid(
      Find<Grid>("Panel/Medals/Scroll/Grid"), Find("Panel/Medals/Medal"), faces,
      [](const Face& face) { return CardName(face.medalId); },
      [this](Object card, const Face& face) { AddCard(card, face); });
  Find<ScrollPanel>("Panel/Medals/Scroll").ResetPosition();
}

void MedalUI::AddCard(Object cell, const Face& face) {
  const auto card = LuaManager::AddComponent<MedalItem>(cell);
  card->Root().SetLocalScale({1, 1, 1});
  card->Root().SetLocalPosition({});
  card->Init(m_HeroId, face.medalId, face.level, face.grade, face.owned);
  // Naming the OnMedal type picks between the two SetClick overloads.
  card->SetClick(MedalItem::OnMedal(Callback(&MedalUI::OnClickCard)));
  m_Medals.push_back({face.medalId, card});
}

void MedalUI::OnClickCard(int medalId) { Open<MedalInfo>().Init(m_HeroId, medalId); }

void MedalUI::UpdateMedal(int medalId) {
  // Only the medal id is matched; each card reads its own hero's medal, so a change on another
  // hero redraws the same values.
  for (const Card& card : m_Medals) {
    const auto item = card.Item.lock();
    if (card.Id != medalId || !item) continue;
    item->UpdateLevel();
    item->UpdateOpen();
  }
  // The hero is fetched again so that the panel shows the power and stars now in the store.
  m_HeroInfo = DataHero::Instance().GetHeroByTableId(m_HeroId);
  ShowHeroPanel();
}

void MedalUI::UpdateMedalMoneyColor() {
  for (const Card& card : m_Medals) {
    if (const auto item = card.Item.lock()) item->UpdateMoneyColor();
  }
}

}  // namespace drossmere
