#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Config/Screens.h"
#include "headless/Client.h"
#include "headless/server/Catalogue.h"
#include "headless/services/Journal.h"
#include "host/stores/VisitAttribute.h"

// What the areas of the stand-in server share. An answer follows the simplest rule that gives the
// screens what they rely on: it changes the stores, then calls the screen.

namespace drossmere::headless {

/// Journals a request, such as `Call(__func__, buildId)` in `BuildUpgrade`, and answers it on a
/// later frame. A request's definition passes its own name, so that the name is written once.
void Send(std::string call, Action answer = nullptr);

/// Journals a request that the stand-in leaves unanswered. Its definition passes its own name, as
/// `SubmitBug` does with `Unanswered(__func__, text)`.
template <class... Values>
void Unanswered(std::string_view request, const Values&... values) {
  Send(Call(request, values...));
}

/// Journals a scene load. On a later frame every screen closes and `enter` opens the scene's own.
/// A battle is no longer under way once another scene has been entered.
void LoadScene(std::string call, Action enter);

/// From the answer that sets up a battle (or a match, which leads into one) until the player has
/// entered another scene than the battle's.
bool IsBattleUnderWay();
void SetBattleUnderWay();

/// As `Send`, but while a battle is under way the answer is a refusal, as a server would give it:
/// so that two quick taps on a control that starts a battle never pay twice for one.
void SendBattleRequest(std::string call, Action answer);

// The server's refusals that areas share.

/// A request that repeats one still under way, or work that is under way already.
constexpr PromptType kStillUnderWay{110226};
/// A request whose material is short.
constexpr PromptType kMaterialShort{110227};
/// What the request asks for cannot be done in the present state.
constexpr PromptType kCannotNow{110228};
/// What the request names does not exist, or no longer.
constexpr PromptType kUnknown{110229};
constexpr PromptType kInLegionAlready{130045};

/// As `Send`, for a request that spends: while one of the same kind is under way, the server
/// refuses the repeat, so that quick taps never pay twice for what one answer shows. The kind is
/// the call itself, unless several calls pay for what one screen shows, as the draws of a lottery
/// do.
void SendSpending(std::string call, Action answer, std::string kind = {});
/// Whether `SendSpending` would refuse a request of this kind now.
bool IsSpendingUnderWay(std::string_view kind);

/// Takes a cost if the player holds it; otherwise refuses, as the server does, with the prompt that
/// gold, coins or the item is short.
bool PayOrRefuse(Int2 cost);

/// As `PayMaterial`, and refuses as the server does with the prompt that the material or the gold
/// for the part that is short is lacking.
bool PayMaterialOrRefuse(int material, int need, int agreed);

/// Tells the console's user what the scene would show, since nothing is drawn.
void Remark(std::string text);

bool IsOpen(ScreenKey key);

/// The component while the screen that it heads is open, else null: for an answer that only an
/// open screen takes, as in `if (auto* path = IfOpen<HeroPath>()) path->InitBtn();`.
template <class T>
T* IfOpen() {
  const std::optional<ScreenKey> key = Screens::Current().KeyHeadedBy(&ShareComponent<T>);
  return key && IsOpen(*key) ? &Get<T>() : nullptr;
}

/// Makes a new layer, in place of any earlier one, and enters the login scene.
void StartLayer();

// The scenes. Each closes every screen and opens its own.

void EnterLoginScene();
void EnterCity();
void EnterPvpMap();
/// Loads another player's city in visit mode.
void VisitCity(VisitAttribute city);

/// Makes the hub's calls for what has changed in the stores, if it is open.
void RefreshHub();

/// Marks the legion shop's renewed offer and shows it, if the legion hub is open.
void RefreshLegionShop();
/// Redraws the tech's row, if the legion hub is open.
void RedrawLegionTech(int techId);
/// Measures the tasks again after the stores have changed, and redraws the task list if it moved.
void RefreshTaskProgress();

/// Sums up the attacks on the city that the player has not seen, if there are any.
void ShowUnseenAttacks();

}  // namespace drossmere::headless
