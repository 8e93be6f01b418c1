/*
 * Copies one player's profile into the hub's panel. Widgets are looked up again on each call, so
 * nothing is kept between calls.
 */
#include "UI/CityMainUI/PlayerPanel.h"

#include "Config/Amounts.h"
#include "Config/Looks.h"
#include "host/Util.h"

namespace drossmere {

void ShowPlayerPanel(Object hub, const PlayerProfile& player, bool showFlag) {
  const Object panel = hub.FindChild("PlayerInfo/Panel");

  // A level that takes nothing, as the top one does, counts as complete.
  const ExpRow* level = player.LevelData();
  // A level without a row also gives a full bar; 30 of 120 exp gives a quarter.
  const bool hasGoal = level && level->exp > 0;
  panel.FindChild<Slider>("Exp").SetValue(hasGoal ? Fraction(player.Exp, level->exp) : 1);

  panel.FindChild<Label>("Name").SetLabelText(player.Name);
  panel.FindChild<Label>("Lv").SetLabel(player.Level);
  ShowHead(panel.FindChild<Sprite>("Head"), player);
  // Without a rank row the sprite keeps its earlier picture.
  if (const RankRow* rank = player.RankData()) {
    panel.FindChild<Sprite>("Rank").SetSpriteName(rank->Icon);
  }
  panel.FindChild("Vip").SetActive(player.IsVip);

  const auto flag = panel.FindChild<Sprite>("Flag");
  Util::SetFlag(flag, player.Country);
  flag.SetActive(showFlag);
}

}  // namespace drossmere
