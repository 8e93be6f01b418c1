/*
 * Shows one tutorial step as a dialog, a forced click or a drag. SetInfo stores the step, hides
 * all four parts and turns on those that the step's kind needs. Taps and presses then go through
 * GuideInfo back to the step, which decides what follows.
 */
#include "UI/Guide/Guide.h"

#include <optional>
#include <utility>

#include "host/TABLE.h"
#include "host/logger.h"

namespace drossmere {

namespace {

using Side = ArrowItem::Side;

/// The click box lies in front of the cover.
constexpr double kBoxZ = -10;
constexpr double kBoxThickness = -2;

/// The step's region, else a widget's own touch area.
std::optional<BoxCollider> ClickBoxOf(const GuideStepRow& data, Object target) {
  // A step without a target has no box, even when its row gives a region, because the point is
  // placed by the target.
  if (!target) return std::nullopt;
  if (!TABLE::IsInvalid(data.Region)) {
    const auto [x, y, width, height] = data.Region;
    // A region {0, 10, 200, 80} gives a box centred at (0, 10, -10) and sized (200, 80, -2).
    return BoxCollider{{x, y, kBoxZ}, {width, height, kBoxThickness}};
  }
  // A scene object has no touch area to fall back on, so its step needs a region.
  std::optional<BoxCollider> own = data.TargetsWidget() ? target.GetCollider() : std::nullopt;
  // Only the depth is replaced; the widget's own centre and size stay.
  if (own) own->center.z = kBoxZ;
  return own;
}

}  // namespace

void Guide::OnStart() {
  m_Dialog = Find("Bottom/Panel/Dialog");
  m_Point = Find("Center/Panel/Point/Point");
  m_Box = m_Point.FindChild("Box");
  m_Force = Find("Center/Panel/Point/Force");
  m_Drag = Find("Center/Panel/Drag");
  // The arrows and the box are children of the point, so placing the point moves them all.
  Arrow = {{Side::Up, m_Point.FindChild("UpArrow")},
           {Side::Right, m_Point.FindChild("RightArrow")},
           {Side::Down, m_Point.FindChild("DownArrow")},
           {Side::Left, m_Point.FindChild("LeftArrow")}};

  BindClick(Root(), &Guide::ClickWindow);
  BindClick("Bottom", &Guide::ClickWindow);
  BindClick(m_Box, &Guide::ClockBox);
  LuaUIEventListener::onPress(m_Box, Callback(&Guide::PressBox));
}

// Touches that arrive after hiding find no step and do nothing.
void Guide::OnHide() { GuideInfo.reset(); }

void Guide::SetInfo(GuideStepRef guideInfo, const GuideStepRow& data, Object button) {
  using enum GuideStepRow::Kind;
  GuideInfo = std::move(guideInfo);
  // The new step is already stored, so the picture on screen stays while touches go to the new
  // step.
  if (data.Type == Unchanged) return;

  for (const Object part : {m_Dialog, m_Point, m_Force, m_Drag}) part.SetActive(false);
  if (data.Type == Dialog) {
    m_Dialog.SetActive(true);
    m_Dialog.FindChild<Label>("Text").SetLabelText(data.Text);
  } else if (data.Type == ForcedClick) {
    ShowForcedClick(data, button);
  } else {
    m_Drag.SetActive(true);
    GuideDrag::Initialize(GuideInfo, m_Drag, data, button);
  }
}

void Guide::ShowForcedClick(const GuideStepRow& data, Object target) {
  const std::optional<BoxCollider> box = ClickBoxOf(data, target);
  // A cover without a box to click would lock the player out of the game.
  if (!box) return logger::error(Join("Guide: the step \"", data.Text, "\" has nothing to click"));

  m_Point.SetActive(true);
  m_Force.SetActive(true);
  if (data.TargetsWidget()) {
    const Vector3 place = GameUI::GetOffice(target);
    // The two kinds of target are placed differently: a widget by a local position at depth 0, a
    // scene object by its projection, with the point's present depth kept.
    m_Point.SetLocalPosition({place.x, place.y, 0});
  } else {
    const Vector3 place = GameUI::WorldToScreenPoint(target.GetPosition());
    m_Point.SetPosition({place.x, place.y, m_Point.GetPosition().z});
  }
  m_Box.SetCollider(*box);
  ShowArrow(data, box->size);
  Util::SetForce(m_Box, m_Point, m_Force);
}

void Guide::ShowArrow(const GuideStepRow& data, Vector3 boxSize) const {
  const auto asked = static_cast<Side>(data.Arrow);
  // The cell is a plain number, and one outside 1 to 4, such as 0 or 7, falls back to Up so that
  // the hint still shows.
  const Side side = asked >= Side::Up && asked <= Side::Left ? asked : Side::Up;
  for (const ArrowItem& arrow : Arrow) {
    if (arrow.GetSide() == side) {
      arrow.Show(data.Text, boxSize);
    } else {
      arrow.Hide();
    }
  }
}

void Guide::ClickWindow() {
  if (const GuideStepRef step = GuideInfo) step->ClickWindow();
}

void Guide::ClockBox() {
  if (const GuideStepRef step = GuideInfo) step->ClockBox();
}

void Guide::PressBox(bool isPressed) {
  if (const GuideStepRef step = GuideInfo) step->PressBox(isPressed);
}

}  // namespace drossmere
