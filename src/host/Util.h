#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Enum/COUNT_DOWN_TYPE.h"
#include "Enum/VALUE_TYPE.h"
#include "host/BoundValue.h"
#include "host/TimeCallBack.h"
#include "host/Widgets.h"

namespace drossmere {

class Component;

/// The host's toolbox. What reads or sets one object is a method of its handle (Object.h,
/// Widgets.h); tweens are in Tween.h, `Format` in Text.h, and the members that read a table or a
/// store stand beside it.
namespace Util {

// Objects and rows

/// An empty object.
Object NewGameObject(std::string_view name, Object parent);
/// Fills `grid` with `count` shown copies of `rowTemplate`, `rowsPerFrame` at a time, then lays it
/// out and runs `onEnd`. The rows of an earlier batch of that name in that grid are destroyed
/// first.
void InstantiateQueueItem(std::string_view batch, std::size_t count, Object rowTemplate,
                          int rowsPerFrame, Grid grid,
                          std::function<void(Object row, std::size_t index)> fillRow,
                          Action onEnd = {});
/// Lets `panel` scroll only if `grid` now shows more than `rowsThatFit` rows.
void ClosePanelSlide(int rowsThatFit, Grid grid, ScrollPanel panel);
/// Makes an object outside the window manager follow the screen's resolution.
void AddResolutionHandle(Object root);
/// Builds the popup menu and binds `menu` to it, unless that was done before.
void InitializeMenu(const std::shared_ptr<Component>& menu);

// Texts and colours

/// The localised text of a key.
std::string GetStringManager(std::string_view key);
/// An amount with its thousands set apart: "12,500".
std::string GetMoneyString(std::int64_t amount);
/// Items in one line: each as its name, `beforeAmount` and its amount, with `separator` between.
std::string GetItemString(std::span<const Int2> items, std::string_view beforeAmount,
                          std::string_view separator);
/// Six hex digits.
std::string getColorByItemQuality(int quality);
/// Six hex digits, in the colour of a band of fighting values.
std::string GetColorByFightVal(std::int64_t fightingValue);
Color GetRgbByHex(std::string_view hex);
/// A colour tag for a price: red while the player holds less, else empty.
std::string GetNeedColor(int itemId, std::int64_t amount);
Color GetGreenBtnColor();
Color GetRedBtnColor();

// Pictures

/// Puts a glowing frame around an item's picture.
void SetItemAnimation(Object picture, Vector3 position, Vector3 size, Color color);
void ClearItemAnimation(Object picture);
/// The built-in head picture, or the one at `url` when there is one.
void SetHeadUrl(Sprite picture, std::int64_t playerId, int head, std::string_view url);
void SetFlag(Sprite picture, int country);
/// The icon of an item, of a currency or of a corps type, by its table id.
std::string GetResImageByTableId(int tableId);
/// Starts the ribbons of a celebration under `parent`; they go with it.
Object CreateCaidai(Object parent, Vector3 localPosition = {});
/// Puts the scaffolding of a building under construction on `parent`; it goes with it.
Object CreateJianzeo(Object parent);
/// Switches a corps' model to one of its variants.
void ResetCorpsModel(Object model, int variant);

// Countdowns and badges

/// Keeps a label on the time left, or a bar or filled sprite on the progress, until it is bound
/// again or cleared. Once the countdown is over the label shows `endText`, if given, and a bar is
/// empty.
void SetCountDown(Object widget, const TimeCallBack& countdown,
                  COUNT_DOWN_TYPE type = COUNT_DOWN_TYPE::NORMAL,
                  std::optional<std::string> endText = std::nullopt);
void ClearCountDown(Object widget);
/// A duration in letters: "2m 3s", and from an hour on "1h 2m". Below 0 it shows as 0.
std::string GetCharCountDown(double seconds);
/// A duration as a countdown of that style would show it.
std::string GetTimeString(COUNT_DOWN_TYPE style, double seconds);
/// Keeps a label on a value. As a `HINT` it also hides the label's parent while the value is 0.
void ValueAddLabel(const BoundValue& value, Label label, VALUE_TYPE type = VALUE_TYPE::HINT);

// Pay or retry

/// Whether the player holds enough; an unset amount is 0. If not, the host offers the shortfall.
bool CheckItem(int itemId, std::int64_t amount);
bool CheckItem(Int2 cost);
bool CheckItem(std::span<const Int2> costs);
/// Whether the player holds enough, with no offer.
bool CheckItemNotNotify(int itemId, std::int64_t amount);
/// The same, and if `tell` says so, a shortfall is told to the player, still with no offer.
bool CheckItemPrompt(int itemId, std::int64_t amount, bool tell);
/// Whether a build queue is free. If not, the host offers another.
bool CheckBuildQueue();
/// Runs `retry` once if the offer that is open now is taken; it is dropped with that offer. A retry
/// that leads to a second offer registers its own a frame later.
void SetCheckCallBack(Action retry);
/// The currency and the price of that much of an item.
Int2 GetBuyNeedMoney(int itemId, int amount);
/// Tells the player that they do not hold that much of a currency, and offers more.
void MessageBox_Buy(int currency, int amount);
/// The items that would end a wait of that many seconds.
std::vector<Int2> GetSpeedUpNeedItem(double seconds);
/// Whether the player has reached `level`. If not, the host says so.
bool CheckPlayerLv(int level);

// The application

/// Whether the installed client is at least that version, compared number by number.
bool CheckVersion(std::string_view version);
void OpenURL(std::string_view url);
/// Whether the client runs in the development editor.
bool IsEditor();
void exit();

}  // namespace Util

}  // namespace drossmere
