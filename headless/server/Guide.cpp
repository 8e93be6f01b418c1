#include "UI/Guide/Guide.h"

#include <cstddef>
#include <memory>
#include <optional>

#include "LOGIC/Guide/GuideSkip.h"
#include "headless/engine/Touch.h"
#include "headless/server/Server.h"
#include "headless/state/Shell.h"

// Plays the sample guide over the hub, one step after the other.

namespace drossmere {

namespace headless {

namespace {

void PlayFrom(std::size_t index);

class RunningStep final : public GuideStepInfo {
 public:
  RunningStep(std::size_t index, bool endsOnClick, Object target)
      : m_Index(index), m_EndsOnClick(endsOnClick), m_Target(target) {}

  void End() const { PlayFrom(m_Index + 1); }

  void ClickWindow() override {
    if (m_EndsOnClick) End();
  }

  // The box stands in for its target.
  void ClockBox() override {
    Touch::Click(m_Target);
    End();
  }
  void PressBox(bool isPressed) override { Touch::Press(m_Target, isPressed); }

 private:
  std::size_t m_Index;
  bool m_EndsOnClick;
  Object m_Target;
};

bool IsSkipped(const GuideStep& step) {
  if (step.skipRule.empty()) return false;
  const std::optional<bool> reached = GuideSkip::Evaluate(step.skipRule, step.skipArguments);
  if (!reached) Host().journal.Fault("the guide needs the unknown skip rule " + step.skipRule);
  return reached.value_or(false);
}

void PlayFrom(std::size_t index) {
  const std::vector<GuideStep>& steps = Store<SampleGuide>().steps;
  while (index < steps.size() && IsSkipped(steps[index])) ++index;
  if (index >= steps.size()) return GameUI::closeUI(UI_GUIDE);

  const GuideStep& step = steps[index];
  const Object hub = Host().windows.RootOf(CITY_MAIN);
  const Object target = step.target.empty() ? Object() : hub.FindChild(step.target);
  // A forced click reaches the window only when it has no box, and must not strand the player then.
  const bool endsOnClick = step.Type != GuideStepRow::Kind::Drag;
  Open<Guide>().SetInfo(std::make_shared<RunningStep>(index, endsOnClick, target), step, target);
  if (step.Type == GuideStepRow::Kind::Dialog) {
    // While the adviser speaks, a tap anywhere is the overlay's.
    const Object dialog = Get<Guide>().Root().FindChild("Bottom/Panel/Dialog");
    Host().windows.mask = {.box = {}, .cover = dialog};
  }
}

}  // namespace

void AddGuide(Catalogue& catalogue) {
  catalogue.Sample(UI_GUIDE, [] { PlayFrom(0); });
}

}  // namespace headless

using namespace headless;

// There is one sample guide, which stands for every guide.
void GuideManager::InsertTaskGuide(int guideId) {
  Remark(Join("Guide ", guideId));
  PlayFrom(0);
}

// Any drag on the hint will do, so the target is not needed.
void GuideDrag::Initialize(const GuideStepRef& step, Object hint, const GuideStepRow& row, Object) {
  hint.FindChild<Label>("Text").SetLabel(row.Text);
  LuaUIEventListener::OnDrag(
      hint, [running = std::dynamic_pointer_cast<RunningStep>(step)](double, double) {
        if (running) running->End();
      });
}

}  // namespace drossmere
