/*
 * Sizes a hint bubble to its text and sets the arrow just outside the click box. Guide keeps one
 * item for each side and shows one at a time.
 */
#include "UI/Guide/ArrowItem.h"

namespace drossmere {

namespace {

constexpr double kPadding = 5;
constexpr double kVerticalGap = 25;
constexpr double kHorizontalGap = 30;

}  // namespace

ArrowItem::ArrowItem(Side side, Object arrow)
    : m_Side(side),
      m_Arrow(arrow),
      m_Bubble(arrow.FindChild("Tween/Hint/BG")),
      m_Text(arrow.FindChild<Label>("Tween/Hint/Text")) {}

void ArrowItem::Show(std::string_view hint, Vector3 boxSize) const {
  m_Arrow.SetActive(true);
  m_Text.SetLabelText(hint);
  // The size is measured after the text is set, since the bubble follows it: a text of 120 by 30
  // gets a bubble of 130 by 40.
  const Vector3 text = m_Text.GetLabelSize();
  m_Bubble.SetLocalScale({text.x + 2 * kPadding, text.y + 2 * kPadding, 1});

  const double outward = m_Side == Side::Up || m_Side == Side::Right ? 1 : -1;
  if (m_Side == Side::Up || m_Side == Side::Down) {
    // Up beside a box 100 high gives 50 + 25 = 75, and Down gives -75.
    m_Arrow.SetLocalPositionY(outward * (boxSize.y / 2 + kVerticalGap));
  } else {
    m_Arrow.SetLocalPositionX(outward * (boxSize.x / 2 + kHorizontalGap));
    // The text moves out by half its width so that it starts beside the arrow: 120 wide gives 65
    // on the right, -65 on the left.
    m_Text.SetLocalPositionX(outward * (text.x / 2 + kPadding));
  }
}

}  // namespace drossmere
