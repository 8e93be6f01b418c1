#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/Fields.h"
#include "host/HostStore.h"
#include "host/TimeCallBack.h"
#include "host/stores/LegionTechResearchInfo.h"
#include "host/tables/LegionTechs.h"

namespace drossmere {

/// A legion's posts, from the top.
enum class LegionPost {
  Leader = 1,
  Officer = 2,
  Elite = 3,
  Member = 4,
};

/// Leaders and officers manage the legion: its notice, applications, invitations and mail.
inline bool ManagesLegion(LegionPost post) {
  return post == LegionPost::Leader || post == LegionPost::Officer;
}

/// One member of the player's legion.
struct LegionMemberInfo {
  std::int64_t Id = 0;  ///< The player's.
  std::string Name;
  int Level = 0;
  std::int64_t Contribute = 0;  ///< This week's.
  std::int64_t FightingValue = 0;
  int Feat = 0;  ///< Gives the rank icon.
};
FIELDS(LegionMemberInfo, Id, Name, Level, Contribute, FightingValue, Feat);

using LegionMemberRef = std::shared_ptr<LegionMemberInfo>;

/// The player's legion.
struct DataLegion : HostStore<DataLegion> {
  bool InLegion() const { return LegionId > 0; }
  /// The percent of the full price to pay for goods of the legion shop.
  double GetShopDiscount(int goodsId) const;
  /// The goods of the shop's offer that the host holds; 0 until it has been sent.
  int GetLegionShopCount() const { return static_cast<int>(LegionShop.size()); }
  /// What refresh tickets cost, as the offer to buy them names it.
  std::string GetRefreshNeedItem() const;
  /// Starts the countdown to the offer's next renewal again, unless it runs.
  void UpdateRefreshTime() const;
  /// One row for each tech of a branch, in the order to show them. A tech is known by its row's
  /// `index`.
  std::vector<const LegionTechRow*> GetNotAttackTech() const;
  std::vector<const LegionTechRow*> GetAttackTech() const;
  /// Null for a tech that has never been researched.
  LegionTechRef GetLegionTechData(int techIndex) const;
  /// What a request to research the tech names it by.
  int GetLegionTechBaseId(int techIndex) const;
  /// The post of a member; a player who is not one holds no post above a member's.
  LegionPost GetPlayerPost(std::int64_t playerId) const;
  /// The members as the host last sent them; empty until asked for.
  const std::vector<LegionMemberRef>& GetTidyPeoples() const { return Peoples; }
  /// Member places that the legion's techs add to its level's.
  int GetAddLegionPeople() const;
  /// The welfare that waits to be taken.
  int GetWelfareCount() const;
  /// What goods for a donation cost, as the offer to buy them names it.
  int GetDonateNeedItem() const;

  /// The funds go by both names.
  std::int64_t& LegionMoney() { return Money; }
  std::int64_t LegionMoney() const { return Money; }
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
  std::string Boss;  ///< The leader's name.
  std::int64_t Money = 0;
  std::string Title;  ///< The notice.
  int PeopleCount = 0;
  bool Ask = false;  ///< New applications wait.
  std::vector<LegionMemberRef> Peoples;
  int MoneyAssistNum = 0;  ///< Requests for coins made.
  int CorpsAssistNum = 0;  ///< Requests for troops made.

  // The shop
  std::map<int, bool> LegionShop;       ///< The offer: whether the player has bought each goods id.
  int RefreshCount = 0;                 ///< The legion's refreshes, which light the luck stars.
  TimeCallBack LegionShopTimeCallBack;  ///< Until the offer renews itself.

  // The boss
  int BossIndex = 0;  ///< Bosses beaten; the present one is the row after.
  std::optional<TimeCallBack> LegionBossCallBack;  ///< The running fight's, if there is one.
  int LegionBossDonate = 0;                        ///< The troop value that the legion gave.
  int SelfLegionBossDonate = 0;                    ///< The player's share of it.

  int Validate = 0;  ///< 1 while joining needs approval.
};
FIELDS(DataLegion, LegionId, Level, LegionName, Boss, Money, Title, PeopleCount, Ask, Validate,
       MoneyAssistNum, CorpsAssistNum, BossIndex, LegionBossCallBack, LegionBossDonate,
       SelfLegionBossDonate);

}  // namespace drossmere
