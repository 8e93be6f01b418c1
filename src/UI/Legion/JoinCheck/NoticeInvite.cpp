#include "UI/Legion/JoinCheck/NoticeInvite.h"

#include "Config/Globals.h"
#include "host/GGameClientMessages.h"
#include "host/stores/DataLegion.h"

namespace drossmere {

void NoticeInvite::OnStart() {
  BindClick("Panel/Bg/Close", &NoticeInvite::OnClickClose);
  BindClick("Panel/OK", &NoticeInvite::OnClickOK);
  Find<Input>("Panel/Text")
      .SetText(Localized("NoticeInvite_Text", DataLegion::Instance().LegionName));
}

void NoticeInvite::OnClickOK() {
  GGameClientMessages::OnNoticeInvite(Find<Input>("Panel/Text").GetText());
  OnClickClose();
}

}  // namespace drossmere
