/*
 * Draws one legion of the join list and sends the request to join it. Init stores the id that the
 * Join click uses.
 */
#include "UI/Legion/Join/AddLegionItem.h"

#include "host/GGameClientMessages.h"

namespace drossmere {

namespace {

/// How a row offers joining.
constexpr int kOpen = 0;
constexpr int kByApproval = 1;
constexpr int kNotOffered = 2;

}  // namespace

void AddLegionItem::OnStart() { BindClick("Join", &AddLegionItem::OnClickJoin); }

void AddLegionItem::Init(const LegionListInfo& legion) {
  m_LegionId = legion.id;
  Find<Label>("Name").SetLabelText(legion.name);
  Find<Label>("Level").SetLabel(legion.level);
  Find<Label>("Members").SetLabel(legion.curNum);
  // Both ways of joining show the same button. A value other than the three known ones leaves
  // button and state text as they were.
  if (legion.isValidate == kOpen || legion.isValidate == kByApproval) {
    Find("Join").SetActive(true);
    Find("State").SetActive(false);
  } else if (legion.isValidate == kNotOffered) {
    Find("Join").SetActive(false);
    Find("State").SetActive(true);
  }
}

void AddLegionItem::OnClickJoin() {
  // The id is 0 until Init has run, and no request goes out then.
  if (m_LegionId > 0) GGameClientMessages::AddLegion(m_LegionId);
}

}  // namespace drossmere
