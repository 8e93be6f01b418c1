#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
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
  /// Redraws the countdowns whose text has changed. Once objects have been destroyed, forgets the
  /// bindings of those.
  void Step();
  /// Those whose object still exists.
  std::size_t Count() const;

 private:
  /// Where in a list of bindings each object's one is, by the object's slot; kept beside the list
  /// so that replacing an object's binding does not search it.
  class Places {
   public:
    /// The place of `owner`'s binding in `list`, if it has one.
    template <class Binding>
    std::optional<std::size_t> Of(const std::vector<Binding>& list, Object owner) const {
      const std::uint32_t slot = owner.GetId().slot;
      if (slot >= m_Places.size() || m_Places[slot] >= list.size()) return std::nullopt;
      const std::size_t place = m_Places[slot];
      if (list[place].owner != owner) return std::nullopt;
      return place;
    }
    void Set(Object owner, std::size_t place);
    /// Removes the binding at `place` by moving the last one there.
    template <class Binding>
    void Remove(std::vector<Binding>& list, std::size_t place) {
      if (place + 1 != list.size()) {
        list[place] = std::move(list.back());
        Set(list[place].owner, place);
      }
      list.pop_back();
    }

   private:
    std::vector<std::uint32_t> m_Places;
  };

  std::vector<Countdown> m_Countdowns;
  Places m_CountdownPlaces;
  std::vector<Value> m_Values;
  Places m_ValuePlaces;
  std::vector<Subscription> m_Subscriptions;
  std::uint64_t m_SweptAt = 0;  ///< The tree's count of destroyed objects at the last sweep.
};

}  // namespace drossmere::headless
