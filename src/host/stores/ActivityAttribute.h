#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Enum/ACTIVETYPE.h"
#include "host/Fields.h"
#include "host/TimeCallBack.h"

namespace drossmere {

/// An activity that the server runs for a while.
struct ActivityInfo {
  /// Of a sale, how it treats one of the shop's goods; of a draw, one of the wheel's prizes.
  struct Entry {
    int val1 = 0;  ///< The goods' id; the prize's item, or its corps type.
    int val2 = 0;  ///< In a discount the percent paid; in a limited sale the limit; the amount won.
    int val3 = 0;  ///< In a limited sale the purchases made.
  };

  /// The goods that an activity concerns, which a shop with many goods on sale looks up by id
  /// for each card.
  class Entries {
   public:
    Entries() = default;
    Entries(std::vector<Entry> entries) : m_Entries(std::move(entries)) {}  // NOLINT: a list
    Entries(std::initializer_list<Entry> entries) : m_Entries(entries) {}

    /// The first entry of those goods, or null.
    const Entry* Find(int goodsId) const;
    std::vector<Entry>::const_iterator begin() const { return m_Entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return m_Entries.end(); }
    std::size_t size() const { return m_Entries.size(); }
    /// The entries to change, for the moment: the next `Find` looks them over again.
    std::vector<Entry>& Edit() {
      m_Index.clear();
      return m_Entries;
    }

   private:
    std::vector<Entry> m_Entries;
    /// Where each id's first entry is; made on the first `Find` after a change.
    mutable std::unordered_map<int, std::size_t> m_Index;
  };

  /// Null when those goods take no part.
  const Entry* GetValue(int goodsId) const { return Values.Find(goodsId); }

  ACTIVETYPE ActiveID = ACTIVETYPE::ACTIVE_EXP;
  bool IsGiftActivity = false;  ///< It sells a gift pack, which the recharge list shows.
  std::string Title;
  std::string Button;   ///< The button's text; empty for none.
  std::string Context;  ///< What the activity is about.
  int Param1 = 0;       ///< A bonus, in percent; in a draw, the item that pays a turn of the wheel.
  int Param2 = 0;       ///< In a draw, what a turn costs.
  TimeCallBack Timer;
  Entries Values;
};

/// A prize that a turn of a wheel has won.
struct PrizeRecord {
  int tableId = 0;  ///< An item, or a corps type.
  int num = 0;
};

namespace ActivityAttribute {

bool IsHaveActivity();
/// Null unless an activity of that kind is running. Not to be kept beyond the frame.
const ActivityInfo* GetInfo(ACTIVETYPE type);
/// The running activities, in the order in which they are listed.
std::vector<ActivityInfo> SortInfo();
/// The price of the shop's goods after the sales that are running.
std::int64_t GetPrice(int goodsId, std::int64_t price);

}  // namespace ActivityAttribute

/// The recharge rebate: tiers of rewards for the gold recharged while it runs.
struct ActiveAttribute {
  /// Defined by the host, which may keep it within a record of its own.
  static ActiveAttribute& Instance();
  /// False once the rebate has ended.
  static bool IsOpenActive();

  std::int64_t TotalNum = 0;  ///< Gold recharged since the rebate began.
  int CurReward = 0;          ///< The tiers taken; they are taken in order.
  TimeCallBack ActiveOverTimeCallBack;
};
FIELDS(ActiveAttribute, TotalNum, CurReward, ActiveOverTimeCallBack);

}  // namespace drossmere
