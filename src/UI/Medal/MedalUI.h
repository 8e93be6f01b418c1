#pragma once

#include <memory>
#include <vector>

#include "UI/Medal/MedalItem.h"
#include "host/Component.h"
#include "host/stores/DataHero.h"

namespace drossmere {

/// The medal hall: a tab for each hero, and for the selected one a card for every medal.
class MedalUI final : public Component {
 public:
  /// The hall builds itself each time it shows.
  void Init() {}
  /// A medal of a hero changed: its cards and the hero's panel show it.
  void UpdateMedal(int medalId);
  /// The player's currencies changed: every unlock price shows what they hold.
  void UpdateMedalMoneyColor();

 private:
  /// A card belongs to its object, and its tap calls the hall.
  struct Card {
    int Id = 0;
    std::weak_ptr<MedalItem> Item;
  };
  /// What a card shows of a medal.
  struct Face {
    int medalId = 0;
    int level = 0;
    int grade = 0;
    bool owned = false;
  };

  void OnStart() override;
  void OnShow() override;
  void OnSelectHero(bool checked, int heroTableId);
  void ShowHeroPanel();
  void ShowCards();
  void AddCard(Object cell, const Face& face);
  void OnClickCard(int medalId);

  int m_HeroId = 0;
  HeroRef m_HeroInfo;
  std::vector<Card> m_Medals;
};

}  // namespace drossmere
