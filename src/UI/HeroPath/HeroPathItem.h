#pragma once

#include <string_view>

#include "host/Component.h"
#include "host/tables/HeroPath.h"

namespace drossmere {

/// The button of one step of the hero ladder.
class HeroPathItem final : public Component {
 public:
  /// Without a row the button looks like a battle that is out of reach, and does nothing.
  void Init(const HeroPathRow* row);

 private:
  void OnStart() override;
  void ShowLocked();
  void ShowBattle(int step);
  void ShowBox(int step, std::string_view closedPicture, std::string_view openPicture);

  void OnClick();
  void OnClickBattle(const HeroPathRow& battle);
  void OnClickBox(const HeroPathRow& box);

  const HeroPathRow* m_TableData = nullptr;
  Sprite m_Picture;
  Sprite m_Cover;
  Object m_Mark;
  Object m_Stars;
};

}  // namespace drossmere
