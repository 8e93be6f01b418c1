/*
 * Plays the story table page by page. ShowPage builds a page's frames and starts their tweens, the
 * end of a fade moves m_State on, and OnClick acts on that state by turning the page or entering
 * the world. Clicks on a page that is still animating do nothing.
 */
#include "UI/LoginScene/Story.h"

#include "Config/Rows.h"
#include "host/Platform.h"
#include "host/Tween.h"
#include "host/World.h"

namespace drossmere {

void Story::OnStart() {
  m_Parent = Find("Panel/Parent");
  m_Arrow = Find("Panel/Arrow");
  BindClick("Panel", &Story::OnClick);
  ShowPage(1);
}

void Story::ShowPage(int page) {
  m_Arrow.SetActive(false);
  m_Page = page;
  m_State = State::Animating;
  // The old frames take their fades with them, so none of those can end the new page.
  m_Parent.ClearChildren();

  // Each page needs a row whose Type ends the page or the story, since nothing else leaves
  // Animating.
  for (const StoryRow& row : TableManager::TableStory().Datas()) {
    if (row.Page != page) continue;
    const bool isText = row.Image.empty();
    const Object frame = isText ? AddTextFrame(row) : AddImageFrame(row);
    const int z = isText ? -10 : 0;
    frame.SetAlpha(0);
    frame.SetLocalPosition({row.StartPosition.field1, row.StartPosition.field2, z});
    Util::TweenPositionBegin(frame, row.Time, {row.EndPosition.field1, row.EndPosition.field2, z})
        .SetDelay(row.Delay);
    // Move and fade share time and delay; only the fade reports its end.
    Util::UtilTweenAlpha(frame, row.Time, 1)
        .SetDelay(row.Delay)
        .OnFinished(WhileOpen(&Story::OnFrameShown, row.Type));
  }
}

Object Story::AddImageFrame(const StoryRow& row) const {
  const auto image = AddRow(m_Parent, Find("Panel/Sprite")).GetComponent<Sprite>();
  image.SetSpriteName(row.Image);
  image.SizeToPicture();
  image.SetDepth(row.Depth);
  return image;
}

Object Story::AddTextFrame(const StoryRow& row) const {
  const auto label = AddRow(m_Parent, Find("Panel/Text")).GetComponent<Label>();
  label.SetLabelText(row.Text);
  const Vector3 size = label.GetLabelSize();
  const Object back = label.FindChild("Back");
  // The offset is half of the added size: a text of 200 by 40 gets a back of 216 by 48, shifted by
  // 8 and 4.
  back.SetLocalPosition({-8, 4});
  back.SetLocalScale({size.x + 16, size.y + 8, 1});
  return label;
}

void Story::OnFrameShown(StoryRow::Ending ending) {
  if (ending != StoryRow::Ending::Page && ending != StoryRow::Ending::Story) return;
  m_Arrow.SetActive(true);
  // A fade that ends late must not turn Finished back into PageDone or reopen an ended story.
  if (m_State == State::Finished || m_State == State::Ended) return;
  m_State = ending == StoryRow::Ending::Story ? State::Finished : State::PageDone;
}

void Story::OnClick() {
  if (m_State == State::Finished) {
    // Set before entering the world, so a second click cannot report and enter again.
    m_State = State::Ended;
    Platform::OnEvent(ONE_LEVEL_EVENT::STORY3);
    World::EnterWorld();
  } else if (m_State == State::PageDone) {
    if (m_Page == 1) Platform::OnEvent(ONE_LEVEL_EVENT::STORY1);
    if (m_Page == 2) Platform::OnEvent(ONE_LEVEL_EVENT::STORY2);
    ShowPage(m_Page + 1);
  }
}

}  // namespace drossmere
