#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "UI/Medal/MedalItem.h"
#include "host/Component.h"
#include "host/PromptManager.h"
#include "host/Tween.h"
#include "host/stores/DataHero.h"

namespace drossmere {

/// One medal of one hero, fed with medal-type items to level it or starred up for star items.
class MedalInfo final : public Component {
 public:
  void Init(int heroTableId, int medalId);
  /// Plays the feed that this window sent, once the host has updated the medal.
  void UpdateShow();
  /// Whether the level shown, now or as chosen, is the top; a material card then takes no more.
  bool IsMax() const { return m_isMax; }

 private:
  /// The level-up that went out, so that its answer is played only for it.
  struct Feed {
    int heroTableId = 0;
    int medalId = 0;
  };

  void OnStart() override;
  void OnShow() override;

  void ShowExp(int level, std::int64_t exp);
  void ShowButtons(bool choosing);
  void FillMaterials();
  void ResetSlides();
  void OnClickMaterial(int tableId, bool added, int chosen, int itemId);

  void OnClickLevelUp();
  void OnClickConfirm();
  void OnClickStarUp();
  void OnConfirmStar(PromptButton button, int heroTableId, int medalId);
  void OnClickCloseInfo();

  void OnBarFull(int level);
  void OnAnimEnd();

  int m_HeroId = 0;
  int m_TableId = 0;
  std::vector<int> m_Uses;
  bool m_isMax = false;
  bool m_Anim = false;
  std::vector<Tween> m_Tween;
  int m_OldLevel = 0;
  int m_OldExp = 0;
  int m_OldId = 0;
  std::optional<Feed> m_Sent;
  std::shared_ptr<MedalItem> m_ItemScript;
  Object m_Info;
  Object m_List;
  Vector3 m_InfoAtRest;
  Vector3 m_ListAtRest;
  Slider m_Bar;
};

}  // namespace drossmere
