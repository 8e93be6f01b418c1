#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Enum/COUNT_DOWN_TYPE.h"
#include "Enum/VALUE_TYPE.h"
#include "host/BoundValue.h"
#include "host/TimeCallBack.h"
#include "host/Widgets.h"

namespace drossmere::headless {

/// Whole seconds in one of the five forms.
std::string CountDownText(std::int64_t seconds, COUNT_DOWN_TYPE type);

/// The widgets that follow a countdown, a value or an item's amount.
class Bindings {
 public:
  struct Countdown {
    Object owner;
    TimeCallBack countdown;
    COUNT_DOWN_TYPE type;
    std::optional<std::string> endText;
    std::int64_t shownSeconds = -1;
  };

  struct Value {
    Label owner;
    BoundValue value;
    VALUE_TYPE type;
  };

  struct Subscription {
    Object owner;
    int itemId = 0;
    Action listener;
  };

  /// Each draws or calls at once. A countdown or a value replaces the widget's earlier one.
  void Add(Countdown binding);
  void Add(Value binding);
  void Add(Subscription subscription);
  void ClearCountDown(Object widget);

  void ValueChanged(const BoundValue& value) const;
  void ItemChanged(int itemId) const;
  /// Redraws the countdowns and forgets the bindings whose object is gone.
  void Step();
  std::size_t Count() const;

 private:
  std::vector<Countdown> m_Countdowns;
  std::vector<Value> m_Values;
  std::vector<Subscription> m_Subscriptions;
};

}  // namespace drossmere::headless
