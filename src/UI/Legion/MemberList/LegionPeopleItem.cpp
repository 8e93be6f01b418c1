/*
 * Fills one row of the member list and names its object so that sorting by name puts the rows in
 * the wanted order. OnStart must run before Init, because it keeps the row's first name, from
 * which Init builds the new one. The Sort methods replace that name with a key for their column,
 * followed by the member's name to order equal values.
 */
#include "UI/Legion/MemberList/LegionPeopleItem.h"

#include <limits>

#include "Config/Screens.h"
#include "UI/Legion/LegionPosts.h"
#include "UI/Legion/MemberList/LegionPeoples.h"
#include "host/stores/PlayerInfo.h"
#include "host/tables/Progress.h"

namespace drossmere {

namespace {

constexpr std::int64_t kLevelBase = 100000;
constexpr int kLevelDigits = 6;
constexpr std::int64_t kPowerBase = 1000000000;
constexpr int kPowerDigits = 10;
constexpr int kComplementDigits = 19;
constexpr double kNameWidth = 150;

}  // namespace

// Turns a larger value into a name that sorts earlier. With base 100000 and 6 digits, level 60
// gives "099940" and level 45 gives "099955", so 60 comes first. Above the base the key starts
// with "-", which precedes the digits in character order: 100001 gives "-9223372036854775806", and
// 100002 ends in 805 and so sorts before it.
std::string DescendingKey(std::int64_t base, int digits, std::int64_t value) {
  constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
  if (value <= base) return ZeroPadded(base - value, digits);
  return Join("-", ZeroPadded(kLargest - (value - base), kComplementDigits));
}

void LegionPeopleItem::OnStart() {
  // Kept because Init renames the object: a second Init starts from this name again, and the post
  // prefixes do not pile up.
  m_RowName = Root().GetName();
  Find<Label>("Name").SetLineLimit(kNameWidth, 1);
  BindClick(Root(), &LegionPeopleItem::OnClickItem);
}

void LegionPeopleItem::Init(const LegionMemberRef& member) {
  // An empty reference leaves the row, and the member it stood for, unchanged.
  if (!member) return;
  m_Info = member;
  m_Id = member->Id;
  m_Name = member->Name;
  const LegionPost post = DataLegion::Instance().GetPlayerPost(m_Id);
  Find<Label>("Name").SetLabelText(member->Name);
  Find<Label>("Level").SetLabel(member->Level);
  Find<Label>("Contribute").SetLabelText(member->Contribute);
  Find<Label>("Fighting").SetLabelText(member->FightingValue);
  Find<Label>("Post").SetLabelText(PostName(post));

  const PlayerInfo& player = PlayerInfo::Instance();
  const bool own = m_Id == player.PlayerId;
  Find("Highlight").SetActive(own);
  const RankRow* const rank = own ? player.RankData() : Util::getRankData(member->Feat);
  // Without a matching rank the icon stays as it was.
  if (rank) Find<Sprite>("RankIcon").SetSpriteName(rank->Icon);

  Root().SetName(Join(static_cast<int>(post), "_", m_RowName));
}

void LegionPeopleItem::Sort_Level() const {
  if (!m_Info) return;
  Root().SetName(Join(DescendingKey(kLevelBase, kLevelDigits, m_Info->Level), "_", m_Name));
}

void LegionPeopleItem::Sort_Contribute() const {
  if (!m_Info) return;
  // Shares the base of the levels, so contributions above 100000 take the "-" form of the key and
  // still sort ahead of the smaller ones.
  Root().SetName(Join(DescendingKey(kLevelBase, kLevelDigits, m_Info->Contribute), "_", m_Name));
}

void LegionPeopleItem::Sort_Job() const {
  // The number is used as it is, without a complement, since the posts below the officer have the
  // greater numbers. The post is read anew, so a change since Init counts.
  const auto post = static_cast<int>(DataLegion::Instance().GetPlayerPost(m_Id));
  Root().SetName(Join(post, "_", m_Name));
}

void LegionPeopleItem::Sort_Rank() const {
  if (!m_Info) return;
  Root().SetName(Join(DescendingKey(kPowerBase, kPowerDigits, m_Info->FightingValue), "_", m_Name));
}

void LegionPeopleItem::OnClickItem() { Get<LegionPeoples>().OpenBtnTable(m_Id, m_Name); }

}  // namespace drossmere
