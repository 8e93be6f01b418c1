/*
 * Rebuilds the announcement list on each show: rows are made from a template, filled, and stacked
 * downwards by their measured heights.
 */
#include "UI/Notice/Notice.h"

#include <array>
#include <cmath>
#include <string_view>

#include "Config/Rows.h"
#include "UI/Notice/NoticeItem.h"
#include "host/Util.h"
#include "host/stores/NoticeAttribute.h"

namespace drossmere {

namespace {

/// The title ornaments take these in turn.
constexpr std::array<std::string_view, 3> kOrnamentColors{"ffc83d", "56d8c8", "ff7a93"};

}  // namespace

void Notice::OnStart() {
  BindClick("Panel/Bg/Close", &Notice::OnClickClose);
  Find("Panel/Item").SetActive(false);
}

void Notice::OnShow() {
  const auto panel = Find<ScrollPanel>("Panel/Scroll");
  const Object list = panel.FindChild("List");
  const Object rowTemplate = Find("Panel/Item");
  m_Height = 0;
  list.ClearChildren();
  panel.ResetPosition();

  std::size_t shown = 0;
  for (const NoticeInfo& notice : NoticeAttribute::Instance().Notices) {
    const auto row = AddRow<NoticeItem>(list, rowTemplate);
    const std::string_view color = kOrnamentColors[shown++ % kOrnamentColors.size()];
    row->Init(notice.title, notice.context, Util::GetRgbByHex(color));
    row->Root().SetLocalPositionY(m_Height);
    panel.DragWith(row->Root());
    // The height is known only after Init has set the text; rows of 150 and 200 go at 0 and -150,
    // and leave -350 here.
    m_Height -= row->GetHeight();
  }
  // Dragging is enabled only when the rows overrun the clip, as 350 does against 300.
  panel.SetDragEnabled(std::abs(m_Height) > panel.GetClipHeight());
}

}  // namespace drossmere
