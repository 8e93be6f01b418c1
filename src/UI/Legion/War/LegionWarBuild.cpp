/*
 * Shows one war building with its defence posts and turns taps on posts into join or attack
 * requests. Init picks the building and camp, and later post messages and taps are matched against
 * these two stored values. Posts are drawn in two passes: every row is first reset to an empty
 * post, then the occupied ones are filled in. What a tap may do depends on the camp and the war
 * phase, and after each request the building and camp are recorded in LegionWarAttribute.
 */
#include "UI/Legion/War/LegionWarBuild.h"

#include <cstddef>

#include "Config/Globals.h"
#include "Config/Looks.h"
#include "Config/Rows.h"
#include "host/GGameClientMessages.h"
#include "host/Text.h"
#include "host/Util.h"
#include "host/stores/DataCountInfo.h"

namespace drossmere {

namespace {

constexpr PromptType kPostsLockedInFight{700010};
constexpr PromptType kPostTaken{700008};
constexpr PromptType kConfirmMove{700009};
constexpr PromptType kDefenderBeaten{800006};

constexpr std::string_view kBeaten = "juntuanzhan_siwang";
constexpr std::string_view kInFight = "juntuanzhan_gongjii";
constexpr std::string_view kNotToAttack = "juntuanzhan_jinzhigongji";

constexpr double kModelScale = 30;
/// More rows than this do not fit, and scroll.
constexpr int kRowsThatFit = 4;
/// The score line stands this far under the description.
constexpr double kScoreLineOffset = 40;

// Reads the phase afresh on each call, so a tap is judged by the phase at that moment and not by
// the one the window was drawn in.
bool IsFighting() { return LegionWarAttribute::Instance().WarType == WarPhase::Fighting; }

}  // namespace

void LegionWarBuild::OnStart() {
  m_Rows.clear();
  m_ScoreLabel = {};
  m_Grid = Find<Grid>("Panel/Posts/Grid");
  BindClick("Panel/Bg/Close", &LegionWarBuild::OnClickClose);
}

void LegionWarBuild::OnHide() { m_Rows.clear(); }

void LegionWarBuild::Init(bool isSelf, int buildId) {
  // Id and camp are stored before the lookups, so taps and post messages refer to the new building
  // even if missing data ends the method early and leaves the panel as it was.
  m_BuildId = buildId;
  m_IsSelf = isSelf;
  const WarBuildInfo* const building = LegionWarAttribute::Instance().GetBuildInfo(isSelf, buildId);
  const LegionCityRow* const data = building ? building->Data() : nullptr;
  const LegionCityLevelRow* const level = building ? building->DataBase() : nullptr;
  if (!data || !level) return;

  Find("Panel/Info").SetActive(true);
  Find<Label>("Panel/Bg/Title").SetLabelText(data->Name);
  Find<Label>("Panel/Info/Level").SetLabel(building->Level);
  Find<Label>("Panel/Info/Text").SetLabelText(level->Text);
  Find<Sprite>("Panel/Info/Icon").SetSpriteName(level->AttrImage);
  Find("Panel/Info/Lost").SetActive(IsFighting() && building->IsDie);
  ShowScore(*data);
  FillPosts(*level, building->Players);

  const Object holder = Find("Panel/Info/Model");
  // Init can run again on the same window, so the previous model has to go before the next one is
  // added.
  holder.ClearChildren();
  AddModel(holder, level->File).SetLocalScale({kModelScale, kModelScale, kModelScale});
}

void LegionWarBuild::ShowScore(const LegionCityRow& building) {
  // The score line is a copy of the player name label, made on the first call and only rewritten
  // by later ones. With the description at y 100 it stands at y 60.
  if (!m_ScoreLabel) {
    const auto description = Find<Label>("Panel/Info/Text");
    const Object copy = Find("Panel/Player/Name").Instantiate(description.GetParent());
    copy.SetName("TempLabel");
    copy.SetActive(true);
    Vector3 position = description.GetLocalPosition();
    position.y -= kScoreLineOffset;
    copy.SetLocalPosition(position);
    m_ScoreLabel = copy.GetComponent<Label>();
  }
  m_ScoreLabel.SetLabelText(Localized("LegionWarBuild_Init_1", building.Score));
}

void LegionWarBuild::InitPlayerByMsg(int buildId, const LegionCityLevelRow& level,
                                     const std::vector<WarPostInfo>& players, int enemy) {
  const bool isEnemyData = enemy == 1;
  // Drops posts that belong to the other camp or another building. With the own camp shown, enemy
  // 1 makes both sides of the comparison true and returns; with the enemy camp shown, enemy 0
  // makes both false and returns too.
  if (isEnemyData == m_IsSelf || buildId != m_BuildId) return;
  FillPosts(level, players);
}

void LegionWarBuild::FillPosts(const LegionCityLevelRow& level,
                               const std::vector<WarPostInfo>& players) {
  const Object rowTemplate = Find("Panel/Player");
  // Adds only the rows still lacking, so a refill reuses rows and their click bindings. With 3
  // rows and a StationNum of 5, posts 4 and 5 are added. Rows are not taken away when StationNum
  // is lower.
  while (std::ssize(m_Rows) < level.StationNum) {
    const int post = static_cast<int>(m_Rows.size()) + 1;
    const Object row = AddRow(m_Grid, rowTemplate, Join("Player_", ZeroPadded(post, 5)));
    BindClick(row, &LegionWarBuild::OnClickItem, post);
    m_Rows.push_back(row);
  }
  // Every row is reset first because players lists occupied posts only; without this a post that
  // has been left would go on showing its former defender.
  for (const Object& row : m_Rows) ResetRow(row);
  for (const WarPostInfo& post : players) {
    // Post numbers start at 1 and vector indexes at 0, so post 3 fills m_Rows[2]. A post number
    // outside the rows is ignored.
    if (post.posId >= 1 && post.posId <= std::ssize(m_Rows)) {
      ShowPost(m_Rows[static_cast<std::size_t>(post.posId - 1)], post);
    }
  }
  m_Grid.Reposition();
  Util::ClosePanelSlide(kRowsThatFit, m_Grid, Find<ScrollPanel>("Panel/Posts"));
}

void LegionWarBuild::ResetRow(Object row) const {
  const auto head = row.FindChild<Sprite>("Head");
  head.SetActive(false);
  // Undoes the black tint that ShowPost gives a beaten defender, since the row may next hold
  // someone else.
  head.SetColor(kWhite);
  row.FindChild("EmptyHead").SetActive(true);
  row.FindChild("Time").SetActive(false);
  row.FindChild("Mark").SetActive(false);
  row.FindChild("Level").SetActive(false);

  const auto name = row.FindChild<Label>("Name");
  // An empty post shows its label and marker only in the own camp during preparation. ShowPost
  // switches both on again for an occupied post, whatever the phase.
  const bool showsFree =
      m_IsSelf && LegionWarAttribute::Instance().WarType == WarPhase::Preparation;
  if (m_IsSelf) name.SetLabelText(Util::GetStringManager("LegionWarBuild_Reset_1"));
  name.SetActive(showsFree);
  row.FindChild("Marker").SetActive(showsFree);
}

void LegionWarBuild::ShowPost(Object row, const WarPostInfo& post) const {
  const auto name = row.FindChild<Label>("Name");
  const auto head = row.FindChild<Sprite>("Head");
  name.SetActive(true);
  row.FindChild("Marker").SetActive(true);
  head.SetActive(true);
  row.FindChild("EmptyHead").SetActive(false);
  const auto level = row.FindChild<Label>("Level");
  level.SetActive(true);
  level.SetLabel(post.level);
  // The colour in brackets is label markup that tints the name, and [-] ends the tint.
  name.SetLabelText(Join("[", Util::GetColorByFightVal(post.fightingVal), "]", post.name, "[-]"));
  Util::SetHeadUrl(head, post.playerId, post.head, post.head_url);

  const auto mark = row.FindChild<Sprite>("Mark");
  // Beaten outranks fighting when both flags are set. A living, idle defender gets a mark only in
  // the own camp outside the fighting phase; the condition for showing the mark below repeats
  // these three cases and must change with them.
  if (post.isDie) {
    mark.SetSpriteName(kBeaten);
    head.SetColor(kBlack);
  } else if (post.isFighting) {
    mark.SetSpriteName(kInFight);
  } else if (!IsFighting() && m_IsSelf) {
    mark.SetSpriteName(kNotToAttack);
  }
  mark.SetActive(post.isDie || post.isFighting || (!IsFighting() && m_IsSelf));

  const auto time = row.FindChild<Label>("Time");
  // A countdown is looked up only for a beaten defender, and the time label stays hidden if there
  // is none.
  const TimeCallBack* const comeBack =
      post.isDie ? LegionWarAttribute::Instance().GetTimeCallBack(m_BuildId, post.posId, m_IsSelf)
                 : nullptr;
  time.SetActive(comeBack != nullptr);
  if (comeBack) Util::SetCountDown(time, *comeBack);
}

void LegionWarBuild::OnClickItem(int post) {
  if (!LegionWarAttribute::Instance().GetBuildInfo(m_IsSelf, m_BuildId)) return;
  if (m_IsSelf) {
    OnClickOwnPost(post);
  } else {
    OnClickEnemyPost(post);
  }
}

void LegionWarBuild::OnClickOwnPost(int post) {
  const LegionWarAttribute& war = LegionWarAttribute::Instance();
  if (IsFighting()) return ShowPrompt(kPostsLockedInFight);
  // IsDeployment returning true is treated as a free post: here false means taken, while
  // OnClickEnemyPost ignores the tap on true because there is nobody to attack.
  if (!war.IsDeployment(true, m_BuildId, post)) return ShowPrompt(kPostTaken);
  if (war.IsFormation()) {
    // Someone already in the formation is asked before moving. The answer receives building and
    // post as arguments, so it does not read m_BuildId, which Init may have changed while the
    // prompt was open.
    return ShowPrompt(kConfirmMove, Callback(&LegionWarBuild::OnMoveAnswer, m_BuildId, post));
  }
  JoinDefence(m_BuildId, post);
}

void LegionWarBuild::OnMoveAnswer(PromptButton button, int buildId, int post) {
  if (button == PromptButton::Confirm) JoinDefence(buildId, post);
}

void LegionWarBuild::JoinDefence(int buildId, int post) {
  GGameClientMessages::OnJoinLegionDefen(buildId, post);
  Record(buildId, true);
}

void LegionWarBuild::OnClickEnemyPost(int post) {
  const LegionWarAttribute& war = LegionWarAttribute::Instance();
  if (!IsFighting() || war.IsDeployment(false, m_BuildId, post)) return;
  if (war.IsDie(m_BuildId, post)) return ShowPrompt(kDefenderBeaten);
  // Points are checked last, so a beaten defender is reported as such even when no points are
  // left.
  if (DataCountInfo::getCount(Counter::LegionWarPoints) == 0) {
    return ShowPrompt(PromptType::WAR_CP_NOT_ENOUGH);
  }
  GGameClientMessages::OnLegionReadyAttack(m_BuildId, post);
  Record(m_BuildId, false);
}

/// Tells the host which building the last request was about.
void LegionWarBuild::Record(int buildId, bool isSelf) {
  LegionWarAttribute& war = LegionWarAttribute::Instance();
  war.BuildId = buildId;
  war.IsSelf = isSelf;
}

}  // namespace drossmere
