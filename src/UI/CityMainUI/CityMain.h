#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Enum/MAIN_BUTTON_POS.h"
#include "Enum/MAIN_BUTTON_TYPE.h"
#include "host/Component.h"

namespace drossmere {

/// The hub over the city, from which almost every screen is reached.
class CityMain final : public Component {
 public:
  // Called by the host.

  /// The scene shows the player's own city.
  void InitializeInfo();
  /// The scene shows another player's city.
  void InitalizeTargetInfo();
  /// The player's state has changed.
  void UpdatePlayerInfo();
  void OnUpdatePower(int power);
  void AtkValueAnim();
  void PeopleChanged();
  void SetSeekHelpCount(int count);
  /// An activity has begun or ended.
  void CheckActive();
  /// Puts both rows of function buttons in their places, without sliding.
  void ShowImmediate();

  /// Explains a widget of any screen with a pointer tip.
  static void ShowHintTips(int tip, Object parent);

  enum class ShopTab { Prop, Recharge };
  /// Turns the shop, opened a frame ago, to its goods or to its store products.
  static void OnOpenProp_impl(ShopTab tab);

 private:
  /// A function button, which appears once the player reaches its level.
  struct FunctionButton {
    MAIN_BUTTON_TYPE type;
    MAIN_BUTTON_POS pos;
    int level;
    std::string_view sprite;
    std::string text;
    std::variant<ScreenKey, void (CityMain::*)()> action;
    bool init = false;  ///< It has been made, or never will be, in this opening.
  };

  void OnStart() override;
  void BuildButtonArray();
  void BindControls();
  void ShowButtonRows();

  void CheckButtons();
  void CreateButton(const FunctionButton& button, int number);
  void Decorate(Object item, MAIN_BUTTON_TYPE type);
  void UpdateVip();

  void OnMoneyChanged();
  void OnGoldChanged();
  void OnRareChanged();
  void TweenMoneyBar();

  void OnClickFunction(const FunctionButton& button);
  void OnClickMoney();
  void OnClickHead();
  void OnClickNotice();
  void OnClickHeroPath();
  void OnClickRanking();
  void OnClickLegionWar();
  void OnClickSeekHelp();
  void OnClickVip();
  void OnClickPve();
  void OnClickPvp();

  std::vector<FunctionButton> m_ButtonArray;
  Grid m_LeftGrid;
  Grid m_TopGrid;
  Grid m_SideGrid;
  Label m_Money;
  Slider m_MoneyBar;
  Label m_Gold;
  Label m_Rare;
  Label m_VipLabel;
  Sprite m_VipIcon;
};

}  // namespace drossmere
