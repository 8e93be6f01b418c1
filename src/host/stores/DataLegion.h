#pragma once

#include <optional>
#include <string>

#include "host/Fields.h"
#include "host/TimeCallBack.h"

namespace drossmere {

/// The player's legion.
struct DataLegion {
  static DataLegion& Instance();

  bool InLegion() const { return LegionId > 0; }
  /// The percent of the full price to pay for goods of the legion shop.
  double GetShopDiscount(int goodsId) const;
  /// Whether the player may upgrade the legion's war buildings.
  bool IsOfficer() const;
  /// The coins that the player may ask the legion for.
  int GetMaxMoneyAssist() const;
  /// The requests for troops that the player may make.
  int GetMaxCorpsAssist() const;

  /// For the host: adds units of a corps type to the donation list that `OnLegionBossDonate`
  /// sends.
  void AddDonateArray(int corpsTableId, int count) const;

  int LegionId = 0;
  int Level = 0;
  std::string LegionName;
  int MoneyAssistNum = 0;  ///< Requests for coins made.
  int CorpsAssistNum = 0;  ///< Requests for troops made.
  int Validate = 0;        ///< 1 while joining needs approval.
  bool Ask = false;        ///< New applications wait.

  // The boss
  int BossIndex = 0;  ///< Bosses beaten; the present one is the row after.
  std::optional<TimeCallBack> LegionBossCallBack;  ///< The running fight's, if there is one.
  int LegionBossDonate = 0;                        ///< The troop value that the legion gave.
  int SelfLegionBossDonate = 0;                    ///< The player's share of it.
};
FIELDS(DataLegion, LegionId, Level, LegionName, MoneyAssistNum, CorpsAssistNum, Validate, Ask,
       BossIndex, LegionBossCallBack, LegionBossDonate, SelfLegionBossDonate);

}  // namespace drossmere
