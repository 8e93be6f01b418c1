/*
 * Lists one institute's corps types and switches to a neighbouring institute with the arrows.
 * `Instantiate` fills the list both at first and at the end of a switch. In between,
 * `OnClickSwitch` slides and fades the panel, `OnMoveEnd` puts it back and refills it, and
 * `OnFadeEnd` makes it opaque again.
 */
#include "UI/Institute/Institute.h"

#include "Config/Rows.h"
#include "UI/Institute/InstituteItem.h"
#include "host/Tween.h"

namespace drossmere {

namespace {

// The list slides aside and fades before it shows another institute.
constexpr double kSwitchSeconds = 0.08;
constexpr double kSwitchDistance = 20;
constexpr Vector3 kPanelAtRest{0, -47.5, 0};

}  // namespace

void Institute::OnStart() {
  m_BuildInfo = nullptr;
  m_Panel = Find("Panel/insClip");
  m_Arrows = BuildingArrows(Root(), BUILDTYPE::Institute, Callback(&Institute::OnClickSwitch));
  BindClick("Panel/WindowBg/Close", &Institute::OnClickClose);
}

void Institute::Instantiate(const BuildingRef& buildInfo) {
  const BuildingLevelRow* level = buildInfo ? buildInfo->DataBase() : nullptr;
  // A failed call leaves the building and list shown before as they were.
  if (!level || !Root()) return;
  m_BuildInfo = buildInfo;

  Find<Label>("Panel/WindowBg/Title/Label").SetLabelText(level->Name);
  // `OnMoveEnd` must reset the position before it calls this method, or the reset would overwrite
  // this z with 0.
  m_Panel.SetLocalPositionZ(-1);
  FillGrid(m_Panel.FindChild<Grid>("Grid"), m_Panel.FindChild("insitem"), level->Corps,
           [&buildInfo](Object row, int baseId) {
             row.SetName(Join("Corps", baseId));
             LuaManager::AddComponent<InstituteItem>(row)->Initialize(baseId, buildInfo);
           });
  m_Arrows.Refresh();
}

void Institute::OnClickSwitch(bool forward) {
  if (!m_BuildInfo) return;
  const BuildingRef next =
      BuildStore::GetNextBuildInfo(forward, m_BuildInfo->BuildId, BUILDTYPE::Institute);
  if (!next) return;

  // Forward moves the panel to x 20, back to x -20; y stays at rest, so the slide is purely
  // sideways.
  const Vector3 aside{forward ? kSwitchDistance : -kSwitchDistance, kPanelAtRest.y};
  Util::TweenPositionBegin(m_Panel, kSwitchSeconds, aside)
      .OnFinished(WhileOpen(&Institute::OnMoveEnd, next));
  // Both tweens last equally long, but their callbacks touch different properties, so it doesn't
  // matter which ends first.
  Util::UtilTweenAlpha(m_Panel, kSwitchSeconds, 0).OnFinished(WhileOpen(&Institute::OnFadeEnd));
}

void Institute::OnMoveEnd(const BuildingRef& next) {
  m_Panel.SetLocalPosition(kPanelAtRest);
  Instantiate(next);
}

void Institute::OnFadeEnd() { m_Panel.SetAlpha(1); }

}  // namespace drossmere
