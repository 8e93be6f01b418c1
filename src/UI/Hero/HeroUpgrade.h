#pragma once

#include <vector>

#include "host/Component.h"
#include "host/PromptManager.h"
#include "host/stores/DataHero.h"

namespace drossmere {

/// Grows the player's heroes: a tab for each, and for the selected one its strengthening, step by
/// step up to the limits of its star, and then the next star. The recruit panel shares the window.
class HeroUpgrade final : public Component {
 public:
  /// The refreshers that the host calls once an answer has changed the hero. The first three do
  /// nothing for a hero that is not shown.
  void InitHeroModel(int tableId);
  void InitStar(int tableId);
  /// The flags tell which attributes rose, and the values by how much.
  void InitHeroAttr(int tableId, bool hpUp, bool atkUp, bool defUp, double hpValue, double atkValue,
                    double defValue);
  void InitUpgradeNeed();
  /// The answers to a star-up and to a strengthening play their effect, whether or not they worked.
  void UpgradeResult(bool succeed);
  void UpLevelResult(bool succeed);

 private:
  /// What a bought shortfall of material pays for.
  enum class Growth { Strengthen, StarUp };

  struct HeroTab {
    Checkbox tab;
    HeroRef hero;
  };

  void OnStart() override;
  void OnShow() override;

  void MakeTabs();
  void OnClickHero(const HeroRef& hero);
  void ShowAttribute(std::string_view row, double base, double value, int level, int limit,
                     const HeroStepRow* step, double HeroStepRow::*bonus);
  void ShowControls(const PlayerHeroInfo& hero);
  void RiseBy(std::string_view row, double gain);

  void OnClickButton();
  void OnCoinsMadeGood(int tableId);
  void AskForMaterial(int tableId, Growth growth);
  void OnBuyMaterial(PromptButton button, int tableId, Growth growth, Int2 price);
  void Grow(int tableId, Growth growth);
  void OnClickUpStar();
  void OnClickInfo();
  void OnClickUpLvInfo();
  void OnClickUpStarInfo();

  HeroRef CurrentHero() const;

  int m_CurTableId = 0;  ///< 0 before the first selection.
  std::vector<HeroTab> m_BtnArray;
  Checkbox m_RecruitTab;  ///< Unset while no more heroes may be recruited.
  Object m_ModelParent;
  Label m_Fighting;
};

}  // namespace drossmere
