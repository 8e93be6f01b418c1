#include "UI/Notice/NoticeItem.h"

namespace drossmere {

namespace {

/// The title's room above the body.
constexpr double kTitleHeight = 65;
constexpr double kGap = 25;

}  // namespace

void NoticeItem::Init(std::string_view title, std::string_view text, Color ornament) {
  Find<Label>("Title").SetLabelText(title);
  const auto body = Find<Label>("Text");
  body.SetLabelText(text);
  for (const char* side : {"Title/Left", "Title/Right"}) Find<Sprite>(side).SetColor(ornament);

  m_Height = kTitleHeight + body.GetLabelSize().y;
  // The strips lie on their side, so their x scale is their height.
  for (const char* strip : {"Bg1", "Bg2"}) {
    const Object background = Find(strip);
    Vector3 scale = background.GetLocalScale();
    scale.x = m_Height;
    background.SetLocalScale(scale);
  }
}

double NoticeItem::GetHeight() const { return m_Height + kGap; }

}  // namespace drossmere
