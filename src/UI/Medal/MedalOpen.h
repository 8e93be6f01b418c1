#pragma once

#include <memory>

#include "UI/Medal/MedalItem.h"
#include "host/Component.h"
#include "host/PromptManager.h"

namespace drossmere {

/// What a locked medal gives and what unlocks it, and the purchase that unlocks it for a hero.
class MedalOpen final : public Component {
 public:
  void Init(int heroTableId, int medalId);
  /// The price again, in the colour of what the player holds.
  void UpdateNeed();

 private:
  void OnStart() override;
  void OnClickOpen();
  void OnConfirm(PromptButton button, int heroTableId, int medalId);
  void Buy(int heroTableId, int medalId);
  void Send(int heroTableId, int medalId);

  int m_HeroId = 0;
  int m_TableId = 0;
  std::shared_ptr<MedalItem> m_ItemScript;
};

}  // namespace drossmere
