/*
 * Reworks the hub's widgets for a visit: OnStart hides the player's own controls, then fills the
 * panel, legion and hero list from the VisitAttribute store. The store must be filled before this
 * component starts, because the display is built only then.
 */
#include "UI/CityMainUI/VisitMainUI.h"

#include "Config/Rows.h"
#include "Config/ScreenKeys.h"
#include "Config/Screens.h"
#include "UI/CityMainUI/PlayerPanel.h"
#include "UI/Ranking/RankHeroInfo.h"
#include "host/World.h"
#include "host/stores/VisitAttribute.h"
#include "host/tables/Units.h"

namespace drossmere {

void VisitMainUI::OnStart() {
  for (const char* own : {"ButtonTable", "Chat", "ResourceInfo", "Top/Panel"}) {
    Find(own).SetActive(false);
  }
  const Object home = Find("GoHome/Button");
  home.SetActive(true);
  BindClick(home, &VisitMainUI::OnClickHome);

  ShowPlayerPanel(Root(), VisitAttribute::Instance().VisitPlayerInfo, true);
  ShowLegion();
  ShowHeroes();
}

void VisitMainUI::ShowLegion() {
  const VisitAttribute& visit = VisitAttribute::Instance();
  const Object legion = Find("Top/VisitLegion");
  // At legion level 0 the block is hidden, though its labels are still written.
  legion.SetActive(visit.VisitiLegionLv > 0);
  legion.FindChild<Label>("Name").SetLabel(visit.VisitLegion);
  legion.FindChild<Label>("Level").SetLabel(visit.VisitiLegionLv);
}

void VisitMainUI::ShowHeroes() {
  Find("VisitHero").SetActive(true);
  FillGrid(Find<Grid>("VisitHero/Panel/Grid"), Find("VisitHero/Panel/CopyItem"),
           VisitAttribute::Instance().HeroDatas, [this](Object cell, const HeroDetailInfo& hero) {
             BindClick(cell, &VisitMainUI::OnClickHero, hero);
             const HeroRow* row = TableManager::TableHero().GetElement(hero.heroTableId);
             // A hero without a row, or without a picture for its star, keeps the cell's icon and
             // can still be tapped.
             const std::string* picture = row ? row->FindHeadPicture(hero.star) : nullptr;
             if (picture) cell.FindChild<Sprite>("Icon").SetSpriteName(*picture);
           });
}

void VisitMainUI::OnClickHero(const HeroDetailInfo& hero) { Open<RankHeroInfo>().Init(hero); }

void VisitMainUI::OnClickHome() {
  // Cleared before loading starts, so code run by the load already sees the visit as over.
  VisitAttribute::Instance().IsVisit = false;
  World::LoadLevelAsync_lua(World::Scene::CITY);
}

}  // namespace drossmere
