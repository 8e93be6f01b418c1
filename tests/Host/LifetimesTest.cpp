/*
 * Checks what survives when windows, rows, objects and prompts end while something still refers to
 * them. The tests open the probe screen, hang clicks, timers, tweens, item listeners and prompts
 * on it, then destroy, close or replace what those belong to. `Probe` collects the calls that
 * still arrive, and their order is compared as a list, which `TakeEvents` empties at each reading.
 */
#include "Config/Globals.h"
#include "Config/Rows.h"
#include "host/ChangeItemInfo.h"
#include "host/QFGame.h"
#include "host/ResourceManager.h"
#include "host/Tween.h"
#include "tests/Host/ProbeTest.h"

namespace drossmere::headless {

namespace {

// Must equal the id under which `ProbeAssets` adds the text "Is it {0}?".
constexpr PromptType kQuestion{1000001};

using LifetimesTest = ProbeTest;

/// Goes on using its own fields after its click has destroyed it.
class DoomedRow final : public Component {
  // Forty characters are more than strings usually keep in place, so `bound` refers to heap memory
  // that must outlive the destruction in `OnClick`.
  void OnStart() override { BindClick(Root(), &DoomedRow::OnClick, std::string(40, '!')); }

  void OnClick(const std::string& bound) {
    Root().DestroyImmediate();
    Get<Probe>().Note(m_LastWords + bound.front());
  }

  std::string m_LastWords = "still here after the end";
};

TEST_F(LifetimesTest, ARowMayDestroyItselfInItsClick) {
  OpenProbe();
  // A weak pointer, since a shared one would itself keep the row alive and the last check could
  // never pass.
  const std::weak_ptr row = AddRow<DoomedRow>(probe.Find("OtherGrid"), probe.Find("Cell"));
  EXPECT_FALSE(row.expired());
  game.Tap("OtherGrid/Cell");
  EXPECT_THAT(probe.TakeEvents(), ElementsAre("still here after the end!"));
  EXPECT_TRUE(row.expired());
}

TEST_F(LifetimesTest, CallbacksOutliveTheirOpeningAndEffectsDoNot) {
  for (const bool reopen : {false, true}) {
    SCOPED_TRACE(reopen ? "reopened" : "closed");
    // Both rounds must start short of coins, or `CheckItem` would raise no offer for the retry to
    // belong to.
    SetItem(ITEM_ID::MONEY, 0);
    OpenProbe();
    addTimeCallBack(1, probe.Callback(&Probe::Note, "timer"));
    addTimeCallBack(1, probe.WhileOpen(&Probe::Note, "effect"));
    ShowPrompt(kQuestion, probe.Callback(&Probe::OnAnswer, 7), "so");
    Util::CheckItem(ITEM_ID::MONEY, 5);
    Util::SetCheckCallBack(probe.Callback(&Probe::Note, "retry"));

    GameUI::closeUI(PROBE);
    if (reopen) OpenProbe();
    probe.TakeEvents();
    // The offer was raised after the question and is answered first, so Yes gives "retry" and No
    // gives "no to 7". The timer follows after the wait, while "effect" is gone even if the screen
    // has been opened again.
    game.Yes();
    game.No();
    game.Wait(1);
    EXPECT_THAT(probe.TakeEvents(), ElementsAre("retry", "no to 7", "timer"));
  }
}

TEST_F(LifetimesTest, AStaleHandleNeverReachesTheObjectThatTookItsSlot) {
  OpenProbe();
  const Label stale = ResourceManager::InstantiateLabel(probe.Root());
  stale.DestroyImmediate();
  const Label fresh = ResourceManager::InstantiateLabel(probe.Find("OtherGrid"));
  // Without a shared slot the rest would prove nothing, hence an assertion that stops the test.
  ASSERT_EQ(stale.GetId().slot, fresh.GetId().slot);
  fresh.SetLabelText("fresh");

  const std::size_t objects = Host().tree.Count();
  stale.SetLabelText("stale");
  stale.SetActive(false);
  stale.DestroyImmediate();
  EXPECT_FALSE(stale.FindChild("Anything"));
  EXPECT_FALSE(probe.Find("Cell").Instantiate(stale));
  EXPECT_FALSE(stale.Instantiate(probe.Root()));
  EXPECT_EQ(Host().tree.Count(), objects);
  EXPECT_THAT(game.Column("OtherGrid", ""), ElementsAre("fresh"));
}

TEST_F(LifetimesTest, WhatIsAttachedEndsWithItsObjectAndIsNotCopied) {
  OpenProbe();
  const Object button = probe.Find("Button");
  probe.BindClick(button, &Probe::Note, "first");
  probe.BindClick(button, &Probe::Note, "second");
  Util::UtilTweenAlpha(button, 1, 0).OnFinished(probe.Callback(&Probe::Note, "faded"));
  ChangeItemInfo::Add(ITEM_ID::GOLD, button, probe.Callback(&Probe::Note, "gold"));
  // The copy has no click handler and adds no event. The original notes only "second", as a later
  // binding replaces the earlier one.
  game.Tap(button.Instantiate(probe.Root()));
  game.Tap(button);
  SetItem(ITEM_ID::GOLD, 1);

  button.DestroyImmediate();
  SetItem(ITEM_ID::GOLD, 2);
  game.Wait(2);
  // The first "gold" precedes any change of the item: adding the listener calls it at once. After
  // the destruction neither the listener nor the fade reports.
  EXPECT_THAT(probe.TakeEvents(), ElementsAre("gold", "second", "gold"));
}

TEST_F(LifetimesTest, ARetryBelongsToTheOneOfferThatIsOpen) {
  SetItem(ITEM_ID::MONEY, 0);
  SetItem(ITEM_ID::RARE, 1);
  const auto retry = [this](const char* name) {
    Util::SetCheckCallBack(probe.Callback(&Probe::Note, name));
  };

  retry("no offer");
  Util::CheckItem(ITEM_ID::MONEY, 5);
  retry("declined");
  game.No();
  Util::CheckItem(ITEM_ID::MONEY, 5);
  retry("replaced");
  Util::CheckItem(ITEM_ID::RARE, 3);
  // Only the last offer is still open. Yes raises the rare item from 1 to 3 and leaves the coins
  // at 0, and none of the three retries runs: one had no offer, one was declined and one was
  // replaced.
  game.Yes();
  EXPECT_THROW(game.Yes(), CommandError);
  EXPECT_THAT(probe.TakeEvents(), IsEmpty());
  EXPECT_EQ(player.Rare(), 3);
  EXPECT_EQ(player.Money(), 0);

  // An unset amount counts as held.
  EXPECT_TRUE(Util::CheckItem(ITEM_ID::MONEY, kInvalidInt32));
  EXPECT_FALSE(Util::CheckItem(std::array{Int2{ITEM_ID::MONEY, 5}, Int2{ITEM_ID::RARE, 4}}));
  QFGame::MainLooper(1, [&] { retry("a frame later"); });
  game.Settle();
  game.Yes();
  EXPECT_THAT(probe.TakeEvents(), ElementsAre("a frame later"));
  // One Yes covers both shortages: 5 coins and 4 of the rare item make 9.
  EXPECT_EQ(player.Money() + player.Rare(), 9);
}

TEST_F(LifetimesTest, APromptRaisedAgainWhileItShowsDoesNotStack) {
  for (int i = 1; i <= 3; ++i) {
    ShowPrompt(kQuestion, "plain");
    ShowPrompt(kQuestion, probe.Callback(&Probe::OnAnswer, i), "asked");
    // A step between rounds lets the prompts show before they are raised again. The same id with
    // another text stays a prompt of its own, while a repeat keeps only the newest callback, hence
    // "yes to 3".
    game.Step();
  }
  EXPECT_THAT(game.Prompts(), ElementsAre("1000001(plain)", "1000001(asked)"));
  game.Yes();
  EXPECT_THAT(probe.TakeEvents(), ElementsAre("yes to 3"));
  EXPECT_THROW(game.Yes(), CommandError);
}

}  // namespace

}  // namespace drossmere::headless
