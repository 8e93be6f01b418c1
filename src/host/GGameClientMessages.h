#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "Enum/RANKING_FORM.h"
#include "Enum/RANKING_TYPE.h"
#include "host/stores/AnchorInfo.h"
#include "host/stores/DataItem.h"
#include "host/stores/Formations.h"
#include "host/stores/PvpAttribute.h"

/// Requests to the game server. None waits: the answer comes on a later frame, changes the host's
/// stores and may then call a screen.
namespace drossmere::GGameClientMessages {

// The player

/// Refused through `CreatePlayer::OnCreatePlayerFail`.
void CreatePlayer(std::string_view name, int headId);
void SubmitBug(std::string_view text);

// Items and equipment

void UseItem(int itemId);
void SellItem(int itemId, int number);
void DressEquip(int heroId, int itemId);
void UndressEquip(int heroId, int itemId);
/// Turns debris into the piece that it makes.
void CombineDebris(int itemId);
void BuyLegionShop(int goodsId);
void OnLegionWarShopBuy(int goodsId);
/// Answered through `IntensifyResult` and `UpdateLeftItem` of `EquipIntensify`.
void EquipIntensify(int itemId);
/// Breaks up to eight entries into strengthen material; a unit of debris is one entry.
void EquipSplit(std::span<const ItemRef> entries);

// Heroes. Growth takes the hero's `HeroId`, a choice its table id.

/// One strengthen step, answered through `UpLevelResult` and the refreshers of `HeroUpgrade`.
void HeroUpgrade(int heroId);
/// Answered through `UpgradeResult` and the refreshers of `HeroUpgrade`.
void HeroUpStar(int heroId);
/// Takes a hero: the first for free, later ones as recruits.
void SelHero(int heroTableId);

// Medals and the medal lotteries

/// These three are answered through `MedalUI::UpdateMedal`; a level-up first through
/// `MedalInfo::UpdateShow`. The hero is its `HeroId`.
void OnBuyMedal(int heroId, int medalId);
/// Feeds a medal one unit of each stack named, an `ItemId` as often as its units are chosen.
void OnUpgradeMedalLevel(int heroId, int medalId, std::span<const int> itemIds);
void OnUpgradeMedalStar(int heroId, int medalId);
/// These four are answered through `LuckyDrawAnim::Init`. A free single draw is sent as a paid one.
void OnLuckyDraw_One();
void OnLuckyDraw_One_Money();
void OnLuckyDraw_Ten();
void OnLuckyDraw_Ten_Money();

// Buildings

void BuildUpgrade(int buildId);
/// Finishes a building's upgrade now.
void BuildSpeedUp(int buildId);
/// Finishes a building's training or research now.
void FastFinished(int buildId);

// The shop

/// These three are answered through `BuildShop::UpdateOneCommodity`.
void ShopBuyQueue(int goodsId);
void ShopBuyGoods(int goodsId);
/// Buys a coin pack that brings the player's coins up to `total`.
void SupplementMoney(int goodsId, int total);
/// Starts a purchase in the app store.
void OnRecharge(std::string_view productId);
/// Starts the purchase of the gift pack that an activity sells, at its price.
void OnRechargeGift(int activityId, double price);

// Corps, techs and planes

/// Starts a corps type's next level or advance as the institute's operation.
void CorpsUpgrade(int buildId, int baseId);
/// Starts a tech's next level as the building's operation.
void MakeTech(int buildId, int techId);
/// Answered through `AirBase::UpdateInfo`.
void BuyAirSupport(int baseId);
/// Answered through `AirBase::UpdateInfo`, then `AirBase::AttackAnim`.
void UpgradeAirSupport(int baseId);
/// Sends a plane to battle or takes it back. Answered through `AirBase::UpdateInfo`.
void OutFightingAirSupport(int baseId, bool out);

// Battles

/// Answered by loading the defence formation's scene.
void AskDefFormation();
/// Stores the present deployment.
void SaveFormation(FormationSlot slot);
/// Stores the present deployment as the defence of a post in the legion war.
void OnLegionDefenFm();
void OnLeaveLegionDefen();
/// These five are answered through `StartFighting` of the battle screen and of its mode.
void AskStartAttackPve();
void AskStartAttackPvp();
void AskStartAttackHeroPath();
void OnBeginWanted();
void OnLegionStartAttack();
/// Sweeps a stage. Answered through `FastFightingResult::Initialize`.
void FastFighting(int stageId, int rounds);
/// These two give up an attack that has not started.
void StopAttackPvp();
void OnLegionCancelAttack();
/// Shares a report's replay in the chat.
void ChatMessageVideo(const AnchorInfo& report);

// The campaign and bounties

/// Fills `DataPveMap` with a chapter, or with `kHighestChapter`. The host then opens the map, or
/// calls `PveMap::Initialize` if an open map asked and is still there.
void AskPveInstanceData(int chapter);
/// Buys stamina.
void BuyCpCount();
/// Claims a tier, from 1, of a chapter's star rewards.
void ExchangeAward(int chapter, int tier);
/// These two are answered by loading the battle.
void AskBattleground(int stageId);
void OnLoginWanted(int bountyIndex);
/// Pays to end the wait for the bounty.
void OnOverWantedTime();

// The hero ladder

/// Fills `HeroPathAttribute` and redraws the ladder.
void AskHeroPathData_Blocking();
/// Starts the ladder again and redraws it.
void HeroPathReset();
/// Answered by loading the step's battle.
void HeroPathAttack(int step);
/// Answered through `HeroPath::InitBtnBtIndex`.
void HeroPathOpenBox(int step);
/// Answered through `HeroPathList::Init`.
void AskHeroList();
void InviteHero(int heroId, std::int64_t playerId);
void RecruitCorps(int baseId);

// Raids on other players

/// Answered through `NewPvp::UpdatePlayerInfo`, which opens the opponent's window.
void GetPvpPlayerDetailReq(int index);
/// Has another opponent take this one's place, for coins.
void ChangePvpMatchPlayerReq(int index);
/// Answered by loading the battle.
void ReadyAttackPvp(int index);
/// Answered through `NewPvp::UpdatePvpResource`, which opens the refinery's window.
void GetFactoryDetailReq(PvpFactoryKind kind, std::int64_t ownerId);
/// Asks for another refinery to capture.
void ChangePvpFactoryReq();
/// Answered by loading the battle against whoever holds that player's refinery.
void AttackPvpFactoryReq(std::int64_t ownerId);
/// Asks for a random opponent; answered through `Pvp::SetTarget`. With a report it avenges that
/// report instead, and is answered by loading the battle against its attacker.
void Pvp_StartMatching(int matchCount, std::int64_t previousOpponent,
                       std::optional<std::int64_t> reportId = std::nullopt);
/// Buys more attacks with a token.
void BuyPvpCount();
/// Puts out the fire in the player's city; `way` 1 pays with items.
void OutfirePvpCity(int way);

// Mail

/// These three are answered by a refreshed inbox.
void ReadMail(std::int64_t mailId);
void DeleteMail(std::int64_t mailId);
/// Takes a mail's attachments.
void GetMailItem(std::int64_t mailId);

// Chat, other players and rankings

/// A line to the world (0) or the legion (1). Delivered back through `Chat::AddChat`.
void ChatMessage(int channel, std::string_view text);
/// Delivered back through `Chat::AddChat`.
void ChatPrivateMessage(std::int64_t playerId, std::string_view text);
/// Answered by loading that player's city in visit mode.
void VisitPlayer(std::int64_t playerId);
/// These three change the host's block list, or report a player; nothing is shown.
void MaskPlayer(std::int64_t playerId);
void CancelMaskPlayer(std::int64_t playerId);
void ReportPlayer(std::int64_t playerId);
/// Stores the list, then calls `Init` of the kind's ranking panel.
void AskRankingData(RANKING_TYPE kind, RANKING_FORM scope);
/// Answered by opening a legion's detail, `RankLegion::Init`.
void AskLegionData(std::int64_t legionId);
/// Answered by opening the hero's card, `RankHeroInfo::Init`.
void AskHeroInfo(std::int64_t heroId, std::int64_t ownerId,
                 std::optional<std::string_view> ownerName = std::nullopt);

// The legion

/// Asks to join a legion.
void AddLegion(int legionId);

/// Accepts an invitation into the legion of the player who sent it.
void OnInviteAccept(std::int64_t senderId);
/// Sends a mail to a player, or with 0 to every member of the player's legion.
void OnLegionMail(std::int64_t playerId, std::string_view title, std::string_view text);

/// Asks legion mates to shorten a building's upgrade or research.
void OnSeekHelp(int buildId);
/// Asks legion mates for coins, with a message to them.
void OnMessageAssist(std::string_view text);
/// Asks legion mates for units of a corps type.
void OnCorpsAssist(int corpsId);
/// Helps a mate with a speed-up request, or with all of them.
void OnHelpPlayer(int requestId);
void OnAllHelpPlayer();
/// Gives coins to a mate's request, or with (0, 0) to every one.
void OnHelpMoney(int requestId, std::int64_t playerId);
/// Gives troops to a mate's request, or with (0, 0, 0) to every one.
void OnHelpCorps(int requestId, std::int64_t playerId, int corpsId);
/// Asks for the member list. Answered through `LegionPeoples::Init`.
void LegionPeoples();
/// Answered through `LegionInfo::InitDonate`.
void DonateMoney();
void DonateGoods();
/// Ten supplies at once.
void DonateMaxGoods();
/// Posts the legion's notice. Answered through `LegionInfo::Init`.
void SetLegionTitle(std::string_view text);
/// Hands the leadership to a member. These three are answered through `LegionPeoples::UpdateData`.
void Assignment(std::int64_t playerId);
/// Raises a member by a post.
void AppointOfficial(std::int64_t playerId);
/// Lowers a member by a post.
void Demotion(std::int64_t playerId);
/// Removes a member from the legion. Answered through `LegionPeoples::DelPeoples`.
void KickOut(std::int64_t playerId);
/// Leaves the legion.
void QuitLegion();
/// Starts the fight against the legion's present boss. Answered through `LegionBoss::StartBoss`.
void OnLegionBossStart();
/// Gives the units of the donation list to the boss. Answered through `LegionBoss::UpdateData`.
void OnLegionBossDonate();
/// Asks for the legions whose name holds `filter`, "" for all. Answered through
/// `AddLegion::SetLegionList` and `AddLegion::InitAddLegion`.
void AskLegionList(std::string_view filter);
/// Founds a legion; `verify` is the founder's choice that joining needs approval.
void CreateLegion(std::string_view name, bool verify, int icon);
/// Answered through `LegionCheck::Init`.
void AskCheckList();
/// Takes in an applicant, or with 0 every applicant.
void LegionCheckYes(std::int64_t playerId);
/// Turns down an applicant, or with 0 every applicant.
void LegionCheckNo(std::int64_t playerId);
/// 1 makes joining need approval, 0 lets anyone in.
void SetVerifyState(int state);
/// Asks for players to invite; answered through `LegionInvite::Init`.
void OnFlushInvite();
/// Asks for the players whose name holds `text`; answered through `LegionInvite::Init`.
void OnSelectInvitePlayer(std::string_view text);
/// Invites a player with a message; answered through `LegionInvite::UpdateOne`.
void OnIncrInvite(std::int64_t playerId, std::string_view message);
/// Posts the legion's recruitment notice to the world's chat.
void OnNoticeInvite(std::string_view text);

// The legion war

/// Answered through `DeclareWar::Init` with the legions that war may be declared on.
void AskDeclareWarList();
/// Declares war on a legion. The war's store changes, and the map hears of it through
/// `LegionWar::UpdateInfo`.
void OnDeclareWar(int legionId);
/// Takes a free post of an own war building, leaving any other. Answered through
/// `LegionWarBuild::InitPlayerByMsg` and the defence formation's scene.
void OnJoinLegionDefen(int buildId, int post);
/// Attacks the defender of an enemy post. Answered by loading the attack's battle scene.
void OnLegionReadyAttack(int buildId, int post);
/// Upgrades an own war building with the war funds. The map hears of it through
/// `LegionWar::UpdateBuildModel` and `LegionWar::UpdateBuildInfo`.
void LegionBuildUpgrade(int buildId);

// Rewards
/// Takes today's login reward; answered through `Reward_Login::Initialize`.
void AskGetReward_Legin();
/// Answered through `Reward_Level::Initialize`.
void AskGetReward_Level(int levelRewardId);
/// Takes an invitation reward; answered through `Reward_Recommend::Initialize`.
void GetRecommendReward(int rewardId);

// Prize wheels, activities and the recharge rebate

/// Answered through `Reward_Time::OnBeginAnim`.
void AskTimeRewardBegin();
void AskTimeRewardEnd();
/// Opens the secret chest: `way` 1 as it is, 2 with a luck key.
void AskOpenReward(int way);
/// Answered through `ActivityZhuanpan::OnBeginAnimation`, with one prize or with ten.
void AskStartActiveReward();
void AskStartActiveRewardTen();
/// Reports that the activity wheel has stopped.
void EndActiveReward();
/// Answered through `Zhuanpan::OnBeginAnimation`.
void AskStartPveReward();
/// Takes a tier of the recharge rebate; answered through `Change::Init`.
void GetReward(int tier);

// Tasks
/// Takes a completed task's award; answered through `Task::UpdateInfo`.
void CompleteTask(std::int64_t taskId);
/// Reports that the app was rated or shared; answered through `Task::UpdateInfo`.
void FinishAppShareTask(int targetId);

// Month card and VIP
/// Takes the month card's reward of the day; answered through `MoneyBox::UpdateInfo`.
void GetMoneyBoxRecharge();
/// Buys VIP time: code 0 for a day, 1 for 7 days, 2 for 30; answered through
/// `Vip::UpdatePlayerInfo`.
void OpenVip(int periodCode);

}  // namespace drossmere::GGameClientMessages
