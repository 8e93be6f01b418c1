#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Fields.h"
#include "host/HostStore.h"

namespace drossmere {

/// A legion mate's request for help: speed-up, coins or troops.
struct HelpRequestInfo {
  int id = 0;    ///< Sent with the answer.
  int type = 0;  ///< A speed-up request's kind: 1 and 2 a building, 3 a corps type, 4 a tech.
  std::int64_t playerId = 0;
  std::string playerName;
  int tableId = 0;  ///< A speed-up request's building, corps or tech row.
  int corpId = 0;   ///< A troop request's corps type.
  int count = 0;    ///< Helps received so far.
  int maxCount = 0;
  std::string text;  ///< A coin request's message, possibly empty.
};
FIELDS(HelpRequestInfo, id, type, playerId, playerName, tableId, corpId, count, maxCount, text);

using HelpRequestRef = std::shared_ptr<HelpRequestInfo>;
using HelpRequests = std::vector<HelpRequestRef>;

/// The open help requests of the player's legion mates, in the order the server gave them.
struct DataSeekHelp : HostStore<DataSeekHelp> {
  /// The speed-up requests.
  int Count() const { return static_cast<int>(SeekHelpList.size()); }

  // Local edits after answering, before the server sends the lists again.
  void DelList(int id);
  void DelList_MoneyAssist(int id);
  void DelList_CorpsAssist(int id);
  void ClearList();
  void ClearList_MoneyAssist();
  void ClearList_CorpsAssist();
  /// Brings the city hub's help button up to date with the lists.
  void UpdateCitySeekHelpBtn() const;

  HelpRequests SeekHelpList;
  HelpRequests MoneyAssist;
  HelpRequests CorpsAssist;
  std::int64_t AllAssistMoneyNum = 0;  ///< The coins that answering every coin request takes.
};
FIELDS(DataSeekHelp, SeekHelpList, MoneyAssist, CorpsAssist, AllAssistMoneyNum);

}  // namespace drossmere
