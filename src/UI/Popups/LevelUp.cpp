/*
 * Shows the level reached, its reward and a scrolling list of what it unlocks. Initialize gathers
 * the level's hint rows, TemplateOf picks the template that suits each kind, and a HintItem fills
 * each row made from it.
 */
#include "UI/Popups/LevelUp.h"

#include <string_view>
#include <vector>

#include "Config/Rows.h"
#include "UI/Popups/HintItem.h"
#include "host/LuaManager.h"
#include "host/TABLE.h"
#include "host/Util.h"
#include "host/tables/Growth.h"
#include "host/tables/Progress.h"

namespace drossmere {

namespace {

constexpr int kHintsThatFit = 3;

std::string_view TemplateOf(LevelHintRow::Kind kind) {
  using enum LevelHintRow::Kind;
  switch (kind) {
    case Building:
      return "BuildItem";
    case Corps:
      return "CorpsItem";
    case Tech:
      return "TechItem";
    case Plane:
      return "PlaneItem";
    case Picture:
      return "NewImage3";
    default:
      return "FuncItem";
  }
}

}  // namespace

void LevelUp::OnStart() { BindClick("Panel/Bg/Close", &LevelUp::OnClickClose); }

void LevelUp::Initialize(int level) {
  const ExpRow* reached = TableManager::TableExp().GetElement(level);
  Find<Label>("Panel/Bg/TitleText").SetLabel(level);
  // A level without a row, or without a valid reward, shows 0.
  Find<Label>("Panel/Label").SetLabel(reached ? TABLE::ValueOr(reached->cp_reward, 0) : 0);

  const auto panel = Find<ScrollPanel>("Panel/Hints");
  const auto grid = panel.FindChild<Grid>("Grid");
  std::vector<const LevelHintRow*> hints;
  for (const int id : TableManager::GetLevelHint(level)) {
    // Ids without a row are dropped here, so the callbacks below can dereference every pointer.
    if (const LevelHintRow* hint = TableManager::TableLevelHint().GetElement(id)) {
      hints.push_back(hint);
    }
  }
  // The template is chosen per hint: a Tech hint copies "TechItem", a kind without its own case
  // "FuncItem".
  FillGrid(
      grid, [panel](const LevelHintRow* hint) { return panel.FindChild(TemplateOf(hint->Type)); },
      hints,
      [](Object row, const LevelHintRow* hint) {
        LuaManager::AddComponent<HintItem>(row)->Initialize(*hint);
      });
  // Both calls follow the fill, so that they work on the finished list.
  panel.ResetPosition();
  Util::ClosePanelSlide(kHintsThatFit, grid, panel);
}

}  // namespace drossmere
