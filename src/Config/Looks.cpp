/*
 * Dresses shared parts of a screen: head pictures, item cells, models, one-shot effects and
 * floating texts. The functions keep no state and act on the handles that they are given.
 * `PlayEffect` builds on `AddModel`, and it and `FloatText` destroy what they made once the host
 * reports the end.
 */
#include "Config/Looks.h"

#include "host/ResourceManager.h"
#include "host/Tween.h"
#include "host/Util.h"

namespace drossmere {

void ShowHead(Sprite picture, const PlayerProfile& player) {
  Util::SetHeadUrl(picture, player.PlayerId, player.Head, player.HeadUrl);
}

Color QualityColor(int quality) { return Util::GetRgbByHex(Util::getColorByItemQuality(quality)); }

void ShowItemLook(Object item, Sprite frame, int quality, ItemFrame kind,
                  std::optional<Color> glow) {
  constexpr Vector3 kGlowPosition{0, 0, -1};
  constexpr Vector3 kGlowSize{96, 96, 1};
  frame.SetSpriteName(kind == ItemFrame::Plain ? kPlainFrame : kQualityFrame);
  frame.SetColor(QualityColor(quality));
  // A cell can be dressed again for another item, so the case without a glow clears the one
  // before.
  if (glow) {
    Util::SetItemAnimation(item, kGlowPosition, kGlowSize, *glow);
  } else {
    Util::ClearItemAnimation(item);
  }
}

Object AddModel(Object parent, std::string_view resource) {
  const Object model = ResourceManager::InstantiateGameObjectFromResource(resource, parent);
  model.SetLayer(LayerDefine::UI);
  return model;
}

void PlayEffect(Object at, std::string_view effect) {
  const Object played = AddModel(at, effect);
  // The handle is captured by value because this function has returned by the time the animation
  // finishes.
  Util::PlayAnimation(played).OnFinished([played] { played.Destroy(); });
}

void FloatText(Object from, std::string_view text, double seconds) {
  constexpr double kRise = 60;
  const Label label = ResourceManager::InstantiateLabel(from);
  label.SetName("Float");
  label.SetLabelText(text);
  // The rise counts from where the label starts: a y of 20 ends at 80.
  const Vector3 start = label.GetLocalPosition();
  Util::TweenPositionBegin(label, seconds, {start.x, start.y + kRise, start.z}).OnFinished([label] {
    label.Destroy();
  });
}

}  // namespace drossmere
