/*
 * Builds a grid of head checkboxes from the head table and sends the entered name with the chosen
 * head. The arrows only check a box; OnCheckHead then records the choice in m_Selected, which
 * OnClickOk reads.
 */
#include "UI/LoginScene/CreatePlayer.h"

#include "Config/Rows.h"
#include "UI/LoginScene/Forms.h"
#include "host/GGameClientMessages.h"
#include "host/Tween.h"
#include "host/tables/Intro.h"

namespace drossmere {

namespace {

constexpr PromptType kEnterCommanderName{81};
constexpr PromptType kNameRefused{82};

constexpr int kLongestName = 10;
constexpr double kPulseSeconds = 0.1;

}  // namespace

void CreatePlayer::OnStart() {
  BindClick("Panel/Left", &CreatePlayer::OnClickLeft);
  BindClick("Panel/Right", &CreatePlayer::OnClickRight);
  BindClick("Panel/Ok", &CreatePlayer::OnClickOk);
  m_Name = Find<Input>("Panel/Input");
  m_Name.SetMaxChars(kLongestName);

  m_Selected.reset();
  m_Heads.clear();
  FillGrid(Find<Grid>("Panel/Grid"), Find("Panel/Head"), TableManager::TableHead().Datas(),
           [this](Object head, const HeadRow& row) {
             head.FindChild<Sprite>("Image").SetSpriteName(row.Head);
             const auto box = head.GetComponent<Checkbox>();
             // The size is read before the push, so the first head gets 0 and each position
             // matches its entry in m_Heads.
             box.OnChange(Callback(&CreatePlayer::OnCheckHead, m_Heads.size()));
             m_Heads.push_back({box, row.index});
           });
}

void CreatePlayer::OnCheckHead(bool checked, std::size_t position) {
  const Checkbox head = m_Heads[position].box;
  // The running scale tween is stopped first, or it would overwrite the smaller size. m_Selected
  // stays as it is.
  if (!checked) {
    Tween(head, TweenKind::Scale).Stop();
    head.SetLocalScale({0.8, 0.8, head.GetLocalScale().z});
    return;
  }
  m_Selected = position;
  Util::UtilTweenScale(head, kPulseSeconds, {1, 1, 1}).OnFinished([head] {
    Util::UtilTweenScale(head, kPulseSeconds, {0.9, 0.9, 1});
  });
}

void CreatePlayer::OnClickLeft() {
  if (m_Heads.empty()) return;
  // Adding the size before taking 1 keeps the unsigned value from dropping below zero: with 5
  // heads, position 0 gives (0 + 5 - 1) % 5 = 4.
  m_Heads[(m_Selected.value_or(0) + m_Heads.size() - 1) % m_Heads.size()].box.SetChecked(true);
}

void CreatePlayer::OnClickRight() {
  if (m_Heads.empty()) return;
  // With nothing chosen yet, this picks the first head.
  m_Heads[m_Selected ? (*m_Selected + 1) % m_Heads.size() : 0].box.SetChecked(true);
}

void CreatePlayer::OnClickOk() {
  // An empty name brings a prompt; a missing head just ends the click.
  if (!CheckFilled(m_Name, kEnterCommanderName) || !m_Selected) return;
  GGameClientMessages::CreatePlayer(m_Name.GetText(), m_Heads[*m_Selected].headId);
  GameUI::ShowLoading(LoadingKind::CreatingPlayer);
}

void CreatePlayer::OnCreatePlayerFail() { ShowPrompt(kNameRefused); }

}  // namespace drossmere
