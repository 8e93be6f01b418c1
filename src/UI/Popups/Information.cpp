/*
 * Builds one announcement at a time under m_Parent, which OnStart has to find first. Each public
 * method calls Begin, which removes the previous content and picks the background, and then adds
 * its own lines through AddLine.
 */
#include "UI/Popups/Information.h"

#include "Config/Globals.h"
#include "host/ResourceManager.h"
#include "host/SoundManager.h"

namespace drossmere {

namespace {

constexpr std::string_view kRankAtlas = "NewAllImage2";
constexpr std::string_view kPromotionSound = "Art/Sound/user_lv";

// The first line stands 65 units above the second, and both are centred on x.
constexpr Vector3 kFirstLine{0, 25, -1};
constexpr Vector3 kSecondLine{0, -40, -1};
constexpr int kLargeFont = 35;
constexpr int kMediumFont = 30;
constexpr int kSmallFont = 25;

}  // namespace

void Information::OnStart() {
  m_Parent = Find("Panel/Parent");
  BindClick("Panel", &Information::OnClickClose);
}

void Information::InitRankLevel(const RankRow& data, bool up) {
  Begin(up ? News::Good : News::Bad);
  const Sprite icon = ResourceManager::InstantiateSprite(kRankAtlas, m_Parent);
  icon.SetSpriteName(data.Icon);
  icon.SetLocalScale({100, 100, 1});
  icon.SetLocalPositionY(120);
  icon.SetDepth(10);
  AddLine(Localized(up ? "Information_RankUp" : "Information_RankDown", data.Name, data.miaoshu),
          kSmallFont, kFirstLine);
  // A demotion stays silent.
  if (up) SoundManager::PlaySound(kPromotionSound);
}

void Information::InitVipLevel(const VipRow& data) {
  Begin(News::Good);
  AddLine(Localized("Information_VipUp", data.Level), kLargeFont, kFirstLine);
  AddLine(Localized("Information_VipHint", data.RightsCount), kMediumFont, kSecondLine);
}

void Information::InitLegionLevel(const LegionRow& data) {
  Begin(News::Good);
  AddLine(Localized("Information_LegionUp", data.Level), kLargeFont, kFirstLine);
}

void Information::InitOpenWanted() {
  Begin(News::Good);
  AddLine(Util::GetStringManager("Information_WantedOpen"), kLargeFont, kFirstLine);
}

void Information::Begin(News news) {
  // Without this, a second announcement in the same window would be drawn over the first.
  m_Parent.ClearChildren();
  Find("Panel/BG1").SetActive(news == News::Good);
  Find("Panel/BG2").SetActive(news == News::Bad);
}

void Information::AddLine(std::string_view text, int fontSize, Vector3 position) {
  const Label line = ResourceManager::InstantiateLabel(m_Parent);
  line.SetLabelEffect(LabelEffect::Outline);
  // The font size is applied as the label's scale, so kLargeFont draws it at 35 on both x and y.
  line.SetLocalScale({fontSize, fontSize, 1});
  line.SetLocalPosition(position);
  line.SetLabelText(text);
}

}  // namespace drossmere
