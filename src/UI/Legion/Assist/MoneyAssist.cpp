#include "UI/Legion/Assist/MoneyAssist.h"

#include <cstdint>

#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataLegion.h"

namespace drossmere {

void MoneyAssist::OnStart() {
  BindClick("Panel/Bg/Close", &MoneyAssist::OnClickClose);
  BindClick("Panel/Send", &MoneyAssist::OnClickSend);
}

void MoneyAssist::OnShow() { Init(); }

void MoneyAssist::Init() {
  const DataLegion& legion = DataLegion::Instance();
  const std::int64_t asked =
      static_cast<std::int64_t>(legion.MoneyAssistNum) * Common::LEGION_HELP_MONEY_NUM;
  Find<Label>("Panel/Count").SetLabel(asked, legion.GetMaxMoneyAssist());
}

void MoneyAssist::OnClickSend() {
  // While nothing is typed the field shows its hint, so an empty message may be sent: the mates
  // then read a sentence of their own with the asker's name.
  const auto input = Find<Input>("Panel/Input");
  if (input.GetShownText().empty()) return;
  GGameClientMessages::OnMessageAssist(input.GetText());
  OnClickClose();
}

}  // namespace drossmere
