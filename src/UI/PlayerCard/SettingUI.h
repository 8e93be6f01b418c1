#pragma once

#include "host/Component.h"
#include "host/SoundManager.h"

namespace drossmere {

/// Switches the music, the sounds and the social network's head picture.
class SettingUI final : public Component {
 private:
  void OnStart() override;
  void OnShow() override;
  void OnClickVolume(Checkbox box, double SoundManager::*volume);
  void OnClickHeadUrl();

  Checkbox m_Music;
  Checkbox m_Sound;
  Checkbox m_HeadUrl;
};

}  // namespace drossmere
