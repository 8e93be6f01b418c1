#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Enum/ACTIVETYPE.h"
#include "host/TimeCallBack.h"

namespace drossmere {

/// An activity that the server runs for a while.
struct ActivityInfo {
  /// How a sale treats one of the shop's goods.
  struct Entry {
    int val1 = 0;  ///< The goods' id.
    int val2 = 0;  ///< In a discount the percent paid; in a limited sale the limit.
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
  int Param1 = 0;  ///< A bonus, in percent.
  TimeCallBack Timer;
  Entries Values;
};

namespace ActivityAttribute {

bool IsHaveActivity();
/// Null unless an activity of that kind is running. Not to be kept beyond the frame.
const ActivityInfo* GetInfo(ACTIVETYPE type);
/// The price of the shop's goods after the sales that are running.
std::int64_t GetPrice(int goodsId, std::int64_t price);

}  // namespace ActivityAttribute

/// The recharge rebate.
namespace ActiveAttribute {

bool IsOpenActive();

}  // namespace ActiveAttribute

}  // namespace drossmere
