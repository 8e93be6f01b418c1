#pragma once

#include "host/Component.h"
#include "host/tables/Intro.h"

namespace drossmere {

/// The intro story, page by page. Its end enters the world.
class Story final : public Component {
 private:
  enum class State { Animating, PageDone, Finished, Ended };

  void OnStart() override;
  void ShowPage(int page);
  Object AddImageFrame(const StoryRow& row) const;
  Object AddTextFrame(const StoryRow& row) const;
  void OnFrameShown(StoryRow::Ending ending);
  void OnClick();

  Object m_Parent;
  Object m_Arrow;
  int m_Page = 0;
  State m_State = State::Animating;
};

}  // namespace drossmere
