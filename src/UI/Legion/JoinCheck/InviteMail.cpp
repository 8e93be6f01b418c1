#include "UI/Legion/JoinCheck/InviteMail.h"

#include "host/GGameClientMessages.h"

namespace drossmere {

void InviteMail::OnStart() {
  m_PlayerId = 0;
  BindClick("Panel/Bg/Close", &InviteMail::OnClickClose);
  BindClick("Panel/OK", &InviteMail::OnClickOK);
}

void InviteMail::Init(std::int64_t playerId) { m_PlayerId = playerId; }

void InviteMail::OnClickOK() {
  // The field holds its default message until something else is typed.
  GGameClientMessages::OnIncrInvite(m_PlayerId, Find<Input>("Panel/Message").GetText());
  OnClickClose();
}

}  // namespace drossmere
