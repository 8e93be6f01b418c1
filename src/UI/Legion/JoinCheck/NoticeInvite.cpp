#include "UI/Legion/JoinCheck/NoticeInvite.h"

#include "Config/Globals.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataLegion.h"

namespace drossmere {

void NoticeInvite::OnStart() {
  BindClick("Panel/Bg/Close", &NoticeInvite::OnClickClose);
  BindClick("Panel/OK", &NoticeInvite::OnClickOK);
  // Without a legion there is no name to recruit for, and the notice starts empty.
  const std::string& legion = DataLegion::Instance().LegionName;
  if (!legion.empty()) Find<Input>("Panel/Text").SetText(Localized("NoticeInvite_Text", legion));
}

void NoticeInvite::OnClickOK() {
  GGameClientMessages::OnNoticeInvite(Find<Input>("Panel/Text").GetText());
  OnClickClose();
}

}  // namespace drossmere
