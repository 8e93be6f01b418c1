#pragma once

#include <memory>
#include <vector>

#include "host/Component.h"
#include "host/PromptManager.h"
#include "host/tables/Units.h"

namespace drossmere {

class RecruitItem;

/// The recruit panel of the growth window: three heroes, with the price of the next recruit.
class HeroRecruit final : public Component {
 public:
  /// Fills the cards, at each showing. Not the per-frame hook, which the panel does not need.
  void UpdateCards();

 private:
  void OnStart() override;
  void OnShow() override { UpdateCards(); }

  std::vector<std::shared_ptr<RecruitItem>> m_Cards;
};

/// A card of the recruit panel.
class RecruitItem final : public Component {
 public:
  void Init(const HeroRow& row);
  void OnYes(PromptButton button, int heroTableId);

 private:
  void OnStart() override;
  void OnClickSelf();

  const HeroRow* m_Data = nullptr;
  bool m_Create = false;  ///< Whether the card's model was made.
};

}  // namespace drossmere
