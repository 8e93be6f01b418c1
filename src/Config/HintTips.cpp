/*
 * Places a hint bubble, its arrow and its text for a numbered tip, and destroys the bubble when it
 * is tapped. Init looks the tip up in a fixed table and then sizes the background to the text.
 */
#include "Config/HintTips.h"

#include <array>

#include "host/Util.h"
#include "host/logger.h"

namespace drossmere {

namespace {

/// Relative to the widget that the tip explains.
struct Placement {
  Vector3 panel;
  Vector3 arrow;
  bool mirrored = false;
};

constexpr Placement kBelow{{-10, -90, -10}, {0, 63}};
constexpr Placement kBelowLeft{{-245, -90, -10}, {190, 63}};
constexpr Placement kBelowRight{{180, -100, -10}, {-160, 63}, true};

// Entry 0 belongs to tip 1, so the order of this table is part of each tip's meaning.
constexpr std::array<Placement, 12> kPlacements{{
    kBelow,                          // 1
    kBelow,                          // 2
    kBelow,                          // 3: population
    kBelowLeft,                      // 4: coins
    kBelowLeft,                      // 5: diamonds
    {{-150, 170, -10}, {-160, 63}},  // 6: experience
    {{-195, 200, -10}, {-160, 63}},  // 7: military rank
    kBelow,                          // 8: shield
    kBelow,                          // 9: build queues
    kBelowLeft,                      // 10: gold
    kBelowRight,                     // 11: legion war, upper icon
    kBelowRight,                     // 12: legion war, lower icon
}};

constexpr int kTextMargin = 30;

}  // namespace

void HintTips::OnStart() { BindClick(Root(), &HintTips::OnClickClose); }

void HintTips::Init(int tip) {
  // Checked before anything is moved, so an unknown number leaves the bubble as it was.
  if (tip < 1 || tip > std::ssize(kPlacements)) {
    logger::error(Join("HintTips has no tip ", tip));
    return;
  }
  const Placement& placement = kPlacements[static_cast<std::size_t>(tip - 1)];
  Find("Panel").SetLocalPosition(placement.panel);
  const Object arrow = Find("Panel/Other");
  arrow.SetLocalPosition(placement.arrow);
  // Each arrow is turned by 180 degrees about z; a mirrored one is turned about y as well.
  arrow.SetLocalEulerAngles({0, placement.mirrored ? 180 : 0, 180});

  const auto label = Find<Label>("Panel/Label");
  label.SetLabelText(Util::GetStringManager(Join("ClickHintTips_", tip)));
  // Measured after the text is set, because the label's size depends on it. A text 40 high gives a
  // scale of 70.
  Find("Panel/Sprite").SetLocalScaleY(kTextMargin + label.GetLabelSize().y);
}

void HintTips::OnClickClose() { Root().Destroy(); }

}  // namespace drossmere
