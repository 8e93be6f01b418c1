#pragma once

#include <functional>
#include <string>

#include "Enum/PromptType.h"
#include "host/Fields.h"
#include "host/HostStore.h"
#include "host/TimeCallBack.h"

namespace drossmere {

/// A bounty: a battle outside the chapters, which a stage unlocks.
struct WantedRow {
  int index = 0;
  std::string head;  ///< The opponent's portrait.
  int fight = 0;     ///< The fighting power that it calls for.
  int openid = 0;    ///< The stage that unlocks it.
  int dropOut = 0;   ///< The list of its rewards.
};
FIELDS(WantedRow, index, head, fight, openid, dropOut);

/// The bounty that the player has come to.
struct WantedAttribute : HostStore<WantedAttribute> {
  /// Null when there is no such bounty.
  const WantedRow* Data() const;
  /// Whether it is unlocked.
  bool WantedType() const;

  int CurIndex = 0;                 ///< 0 before the first.
  TimeCallBack WantedTimeCallBack;  ///< Until it may be fought.
};
FIELDS(WantedAttribute, CurIndex, WantedTimeCallBack);

namespace Util {

/// Prices the end of the bounty's wait. On a later frame `ask` is given the prompt to confirm it
/// with, and the price as text.
void FinishTimeByItem(PromptType prompt, std::function<void(PromptType, const std::string&)> ask);

}  // namespace Util

}  // namespace drossmere
