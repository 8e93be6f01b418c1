/*
 * Shows the card of one player from a chat line and carries out the actions on it. SetInfo has to
 * come after OnStart, which finds the widgets and clears m_Info; without an entry the buttons do
 * nothing. Visiting and private chat act at once, while blocking and reporting ask first and act
 * in the answer's callback.
 */
#include "UI/CHAT/ChatInfo.h"

#include "Config/Globals.h"
#include "Config/Screens.h"
#include "UI/CHAT/Chat.h"
#include "host/GGameClientMessages.h"

namespace drossmere {

namespace {

constexpr PromptType kConfirmReport{190008};
constexpr PromptType kConfirmBlock{190009};

}  // namespace

void ChatInfo::OnStart() {
  m_Name = Find<Label>("Panel/Name");
  m_Legion = Find<Label>("Panel/Legion");
  m_Flag = Find<Sprite>("Panel/Flag");
  BindClick("Panel/Grid/1Visit", &ChatInfo::OnClickVisit);
  BindClick("Panel/Grid/2Private", &ChatInfo::OnClickPrivate);
  BindClick("Panel/Grid/3Block", &ChatInfo::OnClickBlock);
  BindClick("Panel/Grid/4Report", &ChatInfo::OnClickReport);
  m_Info = nullptr;
}

void ChatInfo::SetInfo(const ChatEntryRef& info) {
  if (!info) return;
  m_Info = info;
  m_Name.SetLabelText(info->RawPlayerName);
  // A player without a legion gets an empty label, which also wipes the legion of the player shown
  // before.
  m_Legion.SetLabelText(info->Legion.empty() ? std::string() : Join("<", info->Legion, ">"));
  Util::SetFlag(m_Flag, info->Nation);
}

void ChatInfo::OnClickVisit() {
  if (!m_Info) return;
  OnClickClose();
  GGameClientMessages::VisitPlayer(m_Info->PlayerId);
}

void ChatInfo::OnClickPrivate() {
  if (!m_Info) return;
  OnClickClose();
  Get<Chat>().ChangePrivatePlayer(m_Info->PlayerId, m_Info->RawPlayerName);
}

void ChatInfo::OnClickBlock() {
  if (!m_Info) return;
  // The id is bound when the question is asked, so the answer concerns that player even if SetInfo
  // has changed the card since.
  ShowPrompt(kConfirmBlock, Callback(&ChatInfo::OnBlockAnswer, m_Info->PlayerId),
             m_Info->RawPlayerName);
}

void ChatInfo::OnClickReport() {
  if (!m_Info) return;
  ShowPrompt(kConfirmReport, Callback(&ChatInfo::OnReportAnswer, m_Info->PlayerId),
             m_Info->RawPlayerName);
}

void ChatInfo::OnBlockAnswer(PromptButton button, std::int64_t playerId) {
  if (button != PromptButton::Confirm) return;
  OnClickClose();
  GGameClientMessages::MaskPlayer(playerId);
}

void ChatInfo::OnReportAnswer(PromptButton button, std::int64_t playerId) {
  // Any other answer leaves the card open and sends nothing.
  if (button != PromptButton::Confirm) return;
  OnClickClose();
  GGameClientMessages::ReportPlayer(playerId);
}

}  // namespace drossmere
