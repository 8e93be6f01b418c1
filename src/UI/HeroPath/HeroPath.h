#pragma once

#include <memory>
#include <vector>

#include "UI/HeroPath/HeroPathItem.h"
#include "host/Component.h"
#include "host/PromptManager.h"

namespace drossmere {

/// The hero ladder: a scrolling row of battles with reward boxes between them.
class HeroPath final : public Component {
 public:
  /// Redraws everything from the store.
  void InitBtn();
  /// Redraws a box that was opened, and the battle behind it.
  void InitBtnBtIndex(int step);
  /// Redraws the resets that are left.
  void UpdateRefresh();

 private:
  void OnStart() override;
  void OnShow() override;

  void AddGroup(int number);
  void AddButton(Object parent, Vector3 position);
  void FillButton(int step);
  void UpdateClouds();
  void UpdateStars();
  void ScrollToBattle();

  void OnClickReset();
  void OnResetAnswer(PromptButton button);

  ScrollPanel m_Panel;
  int m_Max = 0;
  std::vector<std::shared_ptr<HeroPathItem>> m_BtnArray;  ///< In step order.
  std::vector<Object> m_YunArray;                         ///< Each group's cloud.
};

}  // namespace drossmere
