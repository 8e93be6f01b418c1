#pragma once

#include <vector>

#include "host/Component.h"
#include "host/PromptManager.h"

namespace drossmere {

/// The campaign's map: one chapter at a time, with the player's stamina and stars.
class PveMap final : public Component {
 public:
  /// Opens the map on a chapter, or on `kHighestChapter`. If the server has yet to send it, the
  /// host opens the map with the answer.
  static void OpenIndex(int chapter);

  /// Slides to a chapter, unless the pages are moving already.
  void Initialize(int chapter);
  /// Offers to buy stamina.
  void OnClickBuyCP();

  /// During a slide this is still the page that leaves.
  Object ShownPage() const { return m_SelInstance; }

 private:
  enum class Animation { None, AwaitingChapter, Moving };

  void OnStart() override;
  void OnShow() override;
  void BindControls();
  void BuildDots();
  Object BuildPage(int chapter);
  void UpdateArrows();
  void UpdateCounters();
  void StartStaminaCountdown();

  void Slide(int step);
  void OnDragPage(double x, double y);
  void OnSlideEnd(Object page);

  void OnConfirmBuyCP(PromptButton button);
  void OnClickStar();
  void OnClickWanted();
  void OnClickClose();

  int m_Index = 1;  ///< The chapter shown, or the one sliding in.
  Object m_SelInstance;
  Animation m_Animation = Animation::None;
  std::vector<Sprite> m_PageData;  ///< The chapters' dots.
};

}  // namespace drossmere
