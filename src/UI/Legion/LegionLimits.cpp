/*
 * Lists the legion's rights, one row each, with a mark under each post that holds the right. Init
 * queues the rows, and InitItem fills them one by one while m_Count tells even rows from odd ones.
 */
#include "UI/Legion/LegionLimits.h"

#include "host/TABLE.h"
#include "host/Util.h"

namespace drossmere {

namespace {

constexpr std::string_view kBatch = "Limits";
constexpr Color kAlternateRow = Color::Rgb(232, 226, 212);
constexpr std::string_view kAlternateBar = "limits_bar_alt";

}  // namespace

void LegionLimits::OnStart() {
  BindClick("Panel/Bg/Close", &LegionLimits::OnClickClose);
  // Must come before Init: InitItem counts on from this value, and the stripes depend on it.
  m_Count = 1;
  Init();
}

void LegionLimits::Init() {
  const auto& rights = TableManager::TableLegionLimits().Datas();
  Util::InstantiateQueueItem(kBatch, rights.size(), Find("Panel/Item"), 1,
                             Find<Grid>("Panel/Scroll/Grid"),
                             [&rights, fill = Callback(&LegionLimits::InitItem)](
                                 Object row, std::size_t index) { fill(row, rights[index]); });
}

void LegionLimits::InitItem(Object row, const LegionLimitsRow& right) {
  row.FindChild<Label>("Name").SetLabelText(right.name);
  const int cells[]{right.post_1, right.post_2, right.post_3, right.post_4};
  for (int post = 1; post <= 4; ++post) {
    // Posts count from 1 and the array from 0, so "Post3" reads cells[2], which is post_3. An
    // invalid number in the table means that the post lacks the right.
    row.FindChild(Join("Post", post)).SetActive(!TABLE::IsInvalidInt32(cells[post - 1]));
  }
  // Rows 2, 4, 6 and so on are recoloured; odd rows keep the look of the template.
  if (m_Count % 2 == 0) {
    row.FindChild("Bg").SetColor(kAlternateRow);
    row.FindChild<Sprite>("Bar").SetSpriteName(kAlternateBar);
  }
  ++m_Count;
}

}  // namespace drossmere
