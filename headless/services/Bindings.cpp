/*
 * Keeps widgets in step with countdowns, bound values and item amounts, each kind in its own list
 * in the host's bindings. The Util, BoundValue and ChangeItemInfo functions at the end feed those
 * lists. Countdowns are polled by Step, values are redrawn when BoundValue::Set reports a change,
 * and item listeners run from ItemChanged. Countdowns and values also have a table of places by
 * object slot, which must be updated whenever a binding moves within its list.
 */
#include "headless/services/Bindings.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "headless/Client.h"
#include "host/ChangeItemInfo.h"
#include "host/Util.h"
#include "host/stores/DataItem.h"

namespace drossmere {

namespace headless {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;

/// A running countdown never reads 0.
std::int64_t WholeSeconds(double seconds) {
  // Rounds up, so 59.1 seconds left gives 60 and 0.2 gives 1; a negative remainder gives 0.
  return seconds > 0 ? static_cast<std::int64_t>(std::ceil(seconds)) : 0;
}

/// Draws the countdown where it has changed, and says false once its object is gone.
bool Draw(Bindings::Countdown& binding) {
  const Tree& tree = Host().tree;
  const double left = binding.countdown.SurplusTime();
  if (auto* label = tree.Widget<LabelState>(binding.owner)) {
    const std::int64_t seconds = WholeSeconds(left);
    // The exchange stores the new count while comparing with the old one. A fresh binding holds
    // -1, which WholeSeconds cannot give, so its first draw goes on to the text.
    if (seconds == std::exchange(binding.shownSeconds, seconds)) return true;
    std::string text =
        seconds == 0 && binding.endText ? *binding.endText : CountDownText(seconds, binding.type);
    // Different seconds can give the same text: in the STAGE form both 7300 and 7299 read "2h",
    // and the label is then left alone.
    if (text != label->text) label->text = std::move(text);
    return true;
  }
  // Having no label does not end the binding, since the owner may be a sprite or a slider; a
  // vanished owner does.
  if (!binding.owner) return false;
  // Grows as time runs out: 30 seconds left of 120 gives 0.75. A finished countdown goes back to
  // 0, and the division is then skipped.
  const double progress = left > 0 ? 1 - left / binding.countdown.Duration() : 0;
  if (auto* sprite = tree.Widget<SpriteState>(binding.owner)) {
    sprite->fill = progress;
  } else {
    binding.owner.GetComponent<Slider>().SetValue(progress);
  }
  return true;
}

void Draw(const Bindings::Value& binding) {
  const int value = binding.value.Get();
  binding.owner.SetLabelText(value);
  // A hint's parent is shown while the number is not 0 and hidden otherwise.
  if (binding.type == VALUE_TYPE::HINT) binding.owner.GetParent().SetActive(value != 0);
}

}  // namespace

std::string CountDownText(std::int64_t seconds, COUNT_DOWN_TYPE type) {
  const std::int64_t days = seconds / kDay;
  // The total, not the hours within a day: 90061 seconds reads "25:01:01" as NORMAL, "1d" as STAGE
  // and "1d 1h" as TWOSTAGE.
  const std::int64_t hours = seconds / kHour;
  const std::int64_t minutes = seconds % kHour / kMinute;
  const std::int64_t rest = seconds % kMinute;
  switch (type) {
    case COUNT_DOWN_TYPE::NORMAL:
      return Join(ZeroPadded(hours, 2), ":", ZeroPadded(minutes, 2), ":", ZeroPadded(rest, 2));
    case COUNT_DOWN_TYPE::FULL_CHAR:
      return Join(hours, "h ", minutes, "m ", rest, "s");
    case COUNT_DOWN_TYPE::STAGE:
      if (days > 0) return Join(days, "d");
      if (hours > 0) return Join(hours, "h");
      return minutes > 0 ? Join(minutes, "m") : Join(rest, "s");
    case COUNT_DOWN_TYPE::TWOSTAGE:
      if (days > 0) return Join(days, "d ", hours % 24, "h");
      // Under a day this shares the two largest units with CHAR: 3700 seconds reads "1h 1m".
      break;
    case COUNT_DOWN_TYPE::CHAR:
      break;
  }
  if (hours > 0) return Join(hours, "h ", minutes, "m");
  return minutes > 0 ? Join(minutes, "m ", rest, "s") : Join(rest, "s");
}

void Bindings::Places::Set(Object owner, std::size_t place) {
  const std::uint32_t slot = owner.GetId().slot;
  // The filler is no valid place in a list, so Of reports no binding for slots that were skipped
  // over.
  if (slot >= m_Places.size()) m_Places.resize(slot + 1, UINT32_MAX);
  // An entry left by an earlier object in the same slot does no harm, because Of also compares the
  // owner.
  m_Places[slot] = static_cast<std::uint32_t>(place);
}

void Bindings::Add(Countdown binding) {
  if (!binding.owner) return;
  const Object owner = binding.owner;
  if (const auto place = m_CountdownPlaces.Of(m_Countdowns, owner)) {
    // Replacing the whole binding also puts shownSeconds back to -1, so the new countdown is drawn
    // even if its seconds equal the old ones.
    m_Countdowns[*place] = std::move(binding);
    Draw(m_Countdowns[*place]);
    return;
  }
  // The size before the append is the place that the new binding is about to take.
  m_CountdownPlaces.Set(owner, m_Countdowns.size());
  Draw(m_Countdowns.emplace_back(std::move(binding)));
}

void Bindings::Add(Value binding) {
  if (!binding.owner) return;
  if (const auto place = m_ValuePlaces.Of(m_Values, binding.owner)) {
    Draw(m_Values[*place] = std::move(binding));
    return;
  }
  m_ValuePlaces.Set(binding.owner, m_Values.size());
  Draw(m_Values.emplace_back(std::move(binding)));
}

void Bindings::Add(Subscription subscription) {
  if (!subscription.owner) return;
  m_Subscriptions.push_back(subscription);
  // Calls the local copy, not the one in the list, because the listener may subscribe in turn and
  // make the list reallocate.
  subscription.listener();
}

// Stops the updates but leaves the widget showing what was last drawn; a widget without a
// countdown is ignored.
void Bindings::ClearCountDown(Object widget) {
  if (const auto place = m_CountdownPlaces.Of(m_Countdowns, widget)) {
    m_CountdownPlaces.Remove(m_Countdowns, *place);
  }
}

void Bindings::ValueChanged(const BoundValue& value) const {
  for (const Value& binding : m_Values) {
    // Several widgets may follow one value, so the search goes through the whole list. Bindings of
    // destroyed owners stay there until Step sweeps them, hence the owner check.
    if (binding.value == value && binding.owner) Draw(binding);
  }
}

void Bindings::ItemChanged(int itemId) const {
  // Copies, because a listener may subscribe or close a screen.
  std::vector<Subscription> concerned;
  for (const Subscription& subscription : m_Subscriptions) {
    if (subscription.itemId == itemId) concerned.push_back(subscription);
  }
  for (const Subscription& subscription : concerned) {
    // Checked just before the call, as an earlier listener in this loop may have destroyed the
    // owner.
    if (subscription.owner) subscription.listener();
  }
}

void Bindings::Step() {
  // Values and subscriptions are searched for orphans when the count of destroyed objects has
  // moved, not on every step. Countdowns are weeded out by the loop below.
  if (const std::uint64_t destroyed = Host().tree.Destroyed(); destroyed != m_SweptAt) {
    m_SweptAt = destroyed;
    const auto isOrphan = [](const auto& binding) { return !binding.owner; };
    std::erase_if(m_Values, isOrphan);
    // Erasing shifts the later bindings down, so their recorded places have to be written anew.
    for (std::size_t place = 0; place < m_Values.size(); ++place) {
      m_ValuePlaces.Set(m_Values[place].owner, place);
    }
    std::erase_if(m_Subscriptions, isOrphan);
  }
  for (std::size_t place = 0; place < m_Countdowns.size();) {
    if (Draw(m_Countdowns[place])) {
      ++place;
    } else {
      // The place does not advance here, because Remove has put the last binding there and it
      // still has to be drawn.
      m_CountdownPlaces.Remove(m_Countdowns, place);
    }
  }
}

std::size_t Bindings::Count() const {
  const auto live = [](const auto& list) {
    // Orphans may remain in the lists between steps, so the list sizes alone would count too many.
    return std::count_if(list.begin(), list.end(),
                         [](const auto& binding) { return static_cast<bool>(binding.owner); });
  };
  return static_cast<std::size_t>(live(m_Countdowns) + live(m_Values) + live(m_Subscriptions));
}

}  // namespace headless

using namespace headless;

void Util::SetCountDown(Object widget, const TimeCallBack& countdown, COUNT_DOWN_TYPE type,
                        std::optional<std::string> endText) {
  Host().bindings.Add(Bindings::Countdown{widget, countdown, type, std::move(endText)});
}

void Util::ClearCountDown(Object widget) { Host().bindings.ClearCountDown(widget); }

std::string Util::GetCharCountDown(double seconds) {
  return GetTimeString(COUNT_DOWN_TYPE::CHAR, seconds);
}

std::string Util::GetTimeString(COUNT_DOWN_TYPE style, double seconds) {
  // Through milliseconds, so that 950.0000000001 is not taken for a further second.
  return CountDownText(WholeSeconds(ToSeconds(ToMilliseconds(seconds))), style);
}

void Util::ValueAddLabel(const BoundValue& value, Label label, VALUE_TYPE type) {
  Host().bindings.Add(Bindings::Value{label, value, type});
}

void BoundValue::Set(int value) const {
  *m_Value = value;
  // Comes after the store, because Draw reads the number back through Get.
  Host().bindings.ValueChanged(*this);
}

void ChangeItemInfo::Add(int itemId, Object owner, Action listener) {
  Host().bindings.Add(Bindings::Subscription{owner, itemId, std::move(listener)});
}

void ChangeItemInfo::Add(int itemId, Label label, VALUE_TYPE type, int price) {
  // Captures by copy, since the listener outlives this call. The label is also the owner, so the
  // listener is no longer called once the label is destroyed.
  Add(itemId, label, [=] {
    const int held = DataItem::GetItemCount(itemId);
    // With ITEM_COLOR the label shows the price behind a colour prefix, not the amount held.
    label.SetLabelText(type == VALUE_TYPE::ITEM_COLOR
                           ? Join(Util::GetNeedColor(itemId, price), price)
                           : Join(held));
    if (type == VALUE_TYPE::HINT) label.GetParent().SetActive(held != 0);
  });
}

}  // namespace drossmere
