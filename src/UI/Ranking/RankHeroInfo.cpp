/*
 * Fills the hero card from the details handed to Init, which may be called again for another hero
 * on the same card. The attributes and power parts come straight from those details, while the
 * name and model are looked up in the hero table.
 */
#include "UI/Ranking/RankHeroInfo.h"

#include <cstdint>
#include <string>

#include "Config/Looks.h"
#include "Config/Rows.h"
#include "host/tables/Units.h"

namespace drossmere {

namespace {

constexpr double kModelScale = 55;

}  // namespace

void RankHeroInfo::OnStart() { BindClick("Panel/Close", &RankHeroInfo::OnClickClose); }

void RankHeroInfo::Init(const HeroDetailInfo& hero) {
  Find<Label>("Panel/Title").SetLabelText(hero.playerName);
  Find<Label>("Panel/Hp").SetLabelText(hero.hp);
  Find<Label>("Panel/Atk").SetLabelText(hero.atk);
  Find<Label>("Panel/Def").SetLabelText(hero.def);
  Find<Label>("Panel/Power/Intensify").SetLabel(hero.intensify);
  Find<Label>("Panel/Power/Equip").SetLabel(hero.equip);
  Find<Label>("Panel/Power/Medal").SetLabel(hero.medal);
  // The first part is widened before the additions, so the whole sum is carried out in 64 bits.
  const std::int64_t total = std::int64_t{hero.intensify} + hero.equip + hero.medal;
  Find<Label>("Panel/Power/Total").SetLabel(total);

  // Nothing of an earlier hero stays, even when this one has no row or no model.
  const HeroRow* row = TableManager::TableHero().GetElement(hero.heroTableId);
  Find<Label>("Panel/Name").SetLabelText(row ? row->Name : std::string());
  const Object frame = Find("Panel/Model");
  frame.ClearChildren();
  // The star count picks the model as well as the number of stars below. Without a match the frame
  // stays empty.
  if (const std::string* model = row ? row->FindModel(hero.star) : nullptr) {
    AddModel(frame, *model).SetLocalScale({kModelScale, kModelScale, kModelScale});
  }

  const Grid stars = Find<Grid>("Panel/Stars");
  stars.ClearChildren();
  for (int i = 0; i < hero.star; ++i) AddRow(stars, Find("Panel/Star"));
  stars.Reposition();
}

}  // namespace drossmere
