#pragma once

#include "host/BoundValue.h"
#include "host/Fields.h"
#include "host/HostStore.h"

namespace drossmere {

/// The numbers on the badges.
struct ValueAttribute : HostStore<ValueAttribute> {
  /// Sets the hub's mail badge to the inbox's three tabs together.
  void UpdateAnchorValue() const;
  /// Sums the channels' badges into `ChatValue`.
  void UpdateChatValue();

  BoundValue CityShopValue;
  BoundValue CityMailValue;
  BoundValue CityRewardValue;
  BoundValue CityTaskValue;
  BoundValue HeroEquip;
  BoundValue MoneyBox;
  BoundValue ChatValue;  ///< The four channels' together.
  BoundValue WorldChat;
  BoundValue LegionChat;
  BoundValue PrivateChat;
  BoundValue SystemChat;
  BoundValue NoticeValue;
  BoundValue LegionWar;
  BoundValue LegionShop;    ///< New goods in the legion shop.
  BoundValue LegionMember;  ///< New applications to the legion.
  BoundValue GrowGuideValue;
  BoundValue BasecValue;     ///< The shop's tab of basic buildings.
  BoundValue MilitaryValue;  ///< The shop's tab of military buildings.
  BoundValue RewardValue;    ///< The star rewards of the chapter shown.
  BoundValue AtkValue;       ///< The inbox's unread reports of the player's attacks.
  BoundValue DefValue;       ///< The inbox's unread reports of attacks on the player.
  BoundValue MailValue;      ///< The inbox's unread mail.
  // The tabs of the reward window.
  BoundValue LoginValue;
  BoundValue LevelValue;
  BoundValue TimeValue;
  BoundValue RecommendValue;
  // The tabs of the task list.
  BoundValue TaskMainValue;
  BoundValue TaskDayValue;
  // Legion help: 1 while coins or troops may be asked for, and the requests that wait by kind.
  BoundValue SeekMoneyBtn;
  BoundValue m_SeekCorpsBtn;
  BoundValue SeekSpeed;
  BoundValue SeekMoney;
  BoundValue SeekCorps;
};
FIELDS(ValueAttribute, CityShopValue, CityMailValue, CityRewardValue, CityTaskValue, MoneyBox,
       ChatValue, NoticeValue, LegionWar, LegionShop, LegionMember, GrowGuideValue, WorldChat,
       LegionChat, PrivateChat, SystemChat, LoginValue, LevelValue, TimeValue, RecommendValue,
       AtkValue, DefValue, MailValue, TaskMainValue, TaskDayValue, SeekMoneyBtn, m_SeekCorpsBtn,
       SeekSpeed, SeekMoney, SeekCorps);

}  // namespace drossmere
