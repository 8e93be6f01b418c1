/*
 * Binds the card's buttons and fills in the player's identity in OnStart, then refreshes level,
 * rank, experience and account in OnShow. OnStart has to run first, because it finds m_Facts,
 * through which the other methods reach their labels. Update redraws the clock by way of
 * UpdateTime, which also records the moment that the next wait is measured from.
 */
#include "UI/PlayerCard/PlayerInfoUI.h"

#include <string>

#include "Config/Globals.h"
#include "Config/Looks.h"
#include "Config/ScreenKeys.h"
#include "host/Common.h"
#include "host/Platform.h"
#include "host/Runtimes.h"
#include "host/TABLE.h"
#include "host/TimeUtil.h"
#include "host/stores/AccountInfo.h"
#include "host/stores/PlayerInfo.h"
#include "host/stores/ValueAttribute.h"

namespace drossmere {

namespace {

constexpr PromptType kConfirmLeaveGuest{100006};

constexpr double kTimeRefreshSeconds = 30;

/// What the level takes. One that takes nothing known, as the top one, counts as complete.
std::string ExperienceGoal(const PlayerInfo& player) {
  // Without a row, or without a valid exp in it, the player's own experience becomes the goal: 500
  // gives "500", or "500 (MAX)" at the maximum level.
  const ExpRow* level = player.LevelData();
  return Join(level ? TABLE::ValueOr(level->exp, player.Exp) : player.Exp,
              player.Level == Common::PLAYER_MAX_LEVEL ? " (MAX)" : "");
}

// Only a guest has progress to lose, so only a guest is asked.
void OnClickLogin() {
  ShowPrompt(kConfirmLeaveGuest, [](PromptButton button) {
    if (button == PromptButton::Confirm) AccountInfo::Login();
  });
}

void OnClickShare() {
  // Where IsAppStor holds, a sheet is shared and the return skips the link built below.
  if (Platform::IsAppStor()) return AccountInfo::Share(SheetShare{.type = "0"});
  const std::string& page = Pages::Instance().share;
  AccountInfo::Share(LinkShare{.link = page,
                               .name = "Quillfen",
                               .caption = "",
                               .description = Localized("PlayerInfo_Share", page)});
}

void OnClickForum() {
  Util::OpenURL(Pages::Instance().forum);
  // Visiting the forum also sets the shared GrowGuideValue to 0, whatever it held.
  ValueAttribute::Instance().GrowGuideValue.Set(0);
}

}  // namespace

void PlayerInfoUI::OnStart() {
  using LuaUIEventListener::onClick;
  BindClick("Panel/Bg/Close", &PlayerInfoUI::OnClickClose);
  BindOpen("Panel/Buttons/0_Bug", UI_BUG);
  onClick(Find("Panel/Buttons/1_Mubiao"), OnClickForum);
  BindOpen("Panel/Buttons/2_Language", UI_LANGUAGES);
  BindOpen("Panel/Buttons/3_Setting", UI_SETTING);
  onClick(Find("Panel/Account/Befor/Login"), OnClickLogin);
  onClick(Find("Panel/Account/Befor/Bind"), AccountInfo::Bind);
  // Change logs in without a prompt, as ShowAccount shows its group only to players who are no
  // longer guests.
  onClick(Find("Panel/Account/After/Change"), AccountInfo::Login);
  onClick(Find("Panel/Account/After/Share"), OnClickShare);

  const PlayerInfo& player = PlayerInfo::Instance();
  m_Facts = Find("Panel/Info/Grid");
  m_Facts.FindChild<Label>("4ID").SetLabel(player.PlayerId);
  m_Facts.FindChild<Label>("1Name").SetLabel(player.Name);
  ShowHead(Find<Sprite>("Panel/Info/Player"), player);
  Util::SetFlag(Find<Sprite>("Panel/Info/Flag"), player.Country);
}

void PlayerInfoUI::OnShow() {
  const PlayerInfo& player = PlayerInfo::Instance();
  const RankRow* rank = player.RankData();
  Find<Label>("Panel/Info/Level").SetLabel(player.Level);
  Util::SetRankIconByRank(m_Facts.FindChild<Sprite>("2Rank/RankIcon"), player.Rank);
  // A rank without a row gets an empty name.
  m_Facts.FindChild<Label>("2Rank/RankName").SetLabel(rank ? rank->Name : "");
  m_Facts.FindChild<Label>("3Exp").SetLabel(player.Exp, ExperienceGoal(player));
  ShowAccount();
  UpdateTime();
}

void PlayerInfoUI::Update() {
  // Drawn at second 100, the time is drawn again by the first Update after second 130.
  if (Time::time() - m_UpdateTime > kTimeRefreshSeconds) UpdateTime();
}

void PlayerInfoUI::ShowAccount() {
  const AccountInfo& account = AccountInfo::Instance();
  // The two groups get opposite states, so exactly one is active.
  Find("Panel/Account/Befor").SetActive(account.IsPasser);
  Find("Panel/Account/After").SetActive(!account.IsPasser);
  m_Facts.FindChild<Label>("5Account/Label")
      .SetLabel(account.IsPasser ? Util::GetStringManager("PlayerInfo_Account") : account.Account);
}

void PlayerInfoUI::UpdateTime() {
  m_Facts.FindChild<Label>("6Time").SetLabel(TimeUtil::GetTime("MMM.dd, HH:mm"));
  // This restarts the wait. Without it, Update would redraw on every call once the first 30
  // seconds had passed.
  m_UpdateTime = Time::time();
}

}  // namespace drossmere
