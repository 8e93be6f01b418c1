/*
 * Keeps three checkboxes in step with the sound manager and the account. OnStart finds them and
 * binds their rows, OnShow reads the stored values, and a click writes one back. A volume changes
 * at once, the head picture only after a confirmation and a game reset.
 */
#include "UI/PlayerCard/SettingUI.h"

#include "Config/Globals.h"
#include "host/Runtimes.h"
#include "host/stores/AccountInfo.h"

namespace drossmere {

namespace {

constexpr PromptType kConfirmHeadPicture{10019};

}  // namespace

void SettingUI::OnStart() {
  m_Music = Find<Checkbox>("Panel/Grid/Music/Checkbox");
  m_Sound = Find<Checkbox>("Panel/Grid/Sound/Checkbox");
  m_HeadUrl = Find<Checkbox>("Panel/Grid/HeadUrl/Checkbox");
  BindClick("Panel/Bg/Close", &SettingUI::OnClickClose);
  // One handler serves both rows, told apart by the checkbox and the volume member bound here.
  BindClick("Panel/Grid/Music", &SettingUI::OnClickVolume, m_Music, &SoundManager::MusicVolume);
  BindClick("Panel/Grid/Sound", &SettingUI::OnClickVolume, m_Sound, &SoundManager::SoundVolume);
  BindClick("Panel/Grid/HeadUrl", &SettingUI::OnClickHeadUrl);
}

void SettingUI::OnShow() {
  m_Music.SetChecked(SoundManager::Instance().MusicVolume > 0);
  m_Sound.SetChecked(SoundManager::Instance().SoundVolume > 0);
  m_HeadUrl.SetChecked(AccountInfo::Instance().IsFBHead);
}

void SettingUI::OnClickVolume(Checkbox box, double SoundManager::*volume) {
  const bool on = !box.IsChecked();
  box.SetChecked(on);
  // Only 0 or 1 is written, so a volume of 0.4 switched off and on again comes back as 1.
  SoundManager::Instance().*volume = on ? 1 : 0;
}

void SettingUI::OnClickHeadUrl() {
  // The checkbox stays untouched here, so declining needs no undoing.
  ShowPrompt(kConfirmHeadPicture, [wanted = !m_HeadUrl.IsChecked()](PromptButton button) {
    if (button != PromptButton::Confirm) return;
    AccountInfo::Instance().IsFBHead = wanted;
    CodeDynamicCommon::ResetGame();
  });
}

}  // namespace drossmere
