/*
 * Builds the game that the probe tests run on. It extends copies of the sample assets, the window
 * list and the component registry with probe screens, most of which share one layout, and the
 * constructor hands all three to `GameTest`. Some screens are deliberately incomplete, so that
 * tests can see how the host treats them.
 */
#include "tests/Host/ProbeTest.h"

#include "headless/state/Assets.h"
#include "headless/state/Layouts.h"

namespace drossmere::headless {

namespace {

constexpr const char* kLayout = R"(
<Object>
  <Label name="Label" text="{0} and {1}"/>
  <Button name="Button"><Object name="Inner"/></Button>
  <Input name="Input"/>
  <Slider name="Bar"/>
  <Object name="Badge"><Label name="Label"/></Object>
  <Checkbox name="A" group="tabs" checked="true" on="../PageA"/>
  <Checkbox name="B" group="tabs" off="../PageA"/>
  <Checkbox name="Hidden" active="false"/>
  <Checkbox name="Look" look="true"/>
  <Object name="PageA" active="false"/>
  <ScrollPanel name="Scroll"><Grid name="Grid" cell="10 0"/></ScrollPanel>
  <Grid name="OtherGrid"/>
  <Object name="Cell" active="false">
    <Sprite name="item_base" color="123456"/>
    <Sprite name="Icon" sprite="blank"/>
    <Sprite name="IconCorp"/>
    <Label name="Number"/>
    <Object name="debris"/>
  </Object>
</Object>)";

std::shared_ptr<const Assets> ProbeAssets() {
  // A copy, because the sample assets are shared and constant.
  auto assets = std::make_shared<Assets>(*SampleAssets());
  assets->layouts["Prog/Probe"] = ParseLayout(kLayout, "Probe.xml");
  assets->prompts[1000001] = "Is it {0}?";
  return assets;
}

std::span<const WindowConfig> ProbeConfigs() {
  // The span only points into the vector, which is therefore static: it is built on the first call
  // and outlives every game made from it.
  static const auto kConfigs = [] {
    std::vector<WindowConfig> configs(UIConfig().begin(), UIConfig().end());
    configs.push_back({.key = PROBE, .Resource = "Prog/Probe"});
    configs.push_back({.key = PROBE_BARE, .Resource = "Prog/Probe", .BlackBack = false});
    // Has a window entry here but none in `ProbeRegistry`.
    configs.push_back({.key = PROBE_UNLISTED, .Resource = "Prog/Probe", .CannotClose = true});
    configs.push_back({.key = PROBE_MISLISTED, .Resource = "Prog/Probe"});
    // No layout is added under this name, unlike "Prog/Probe".
    configs.push_back({.key = PROBE_UNLAID, .Resource = "Prog/Nowhere"});
    return configs;
  }();
  return kConfigs;
}

std::span<const RegistryList> ProbeRegistry() {
  static const auto kLists = [] {
    std::vector<RegistryList> lists(Layer::Registry().begin(), Layer::Registry().end());
    // Hands out the shared `Probe` rather than a new one, so that the fixture's `probe` sees the
    // events of the screen.
    lists.push_back({PROBE, {{[]() -> std::shared_ptr<Component> { return Share<Probe>(); }}}});
    lists.push_back({PROBE_BARE, {}});
    // An entry with only a missing name and no way to make a component.
    lists.push_back({PROBE_MISLISTED, {{.missingName = "Ghost"}}});
    return lists;
  }();
  return kLists;
}

}  // namespace

ProbeTest::ProbeTest() : GameTest(ProbeAssets(), ProbeConfigs(), ProbeRegistry()) {}

void ProbeTest::OpenProbe() {
  GameUI::openUI(PROBE);
  game.Settle();
  // Drops the events of opening, so that a test's list begins with its own.
  probe.TakeEvents();
}

}  // namespace drossmere::headless
