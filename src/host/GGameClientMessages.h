#pragma once

#include <cstdint>
#include <string_view>

/// Requests to the game server. None waits: the answer comes on a later frame, changes the host's
/// stores and may then call a screen.
namespace drossmere::GGameClientMessages {

// The player

/// Refused through `CreatePlayer::OnCreatePlayerFail`.
void CreatePlayer(std::string_view name, int headId);

// Items and equipment

void UseItem(int itemId);
void SellItem(int itemId, int number);
void DressEquip(int heroId, int itemId);
void UndressEquip(int heroId, int itemId);
/// Turns debris into the piece that it makes.
void CombineDebris(int itemId);
void BuyLegionShop(int goodsId);
void OnLegionWarShopBuy(int goodsId);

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

// Raids on other players

// The legion

/// Asks legion mates to shorten a building's upgrade or research.
void OnSeekHelp(int buildId);
/// Asks for the member list.
void LegionPeoples();
/// Asks for the legions whose name holds `filter`.
void AskLegionList(std::string_view filter);

}  // namespace drossmere::GGameClientMessages
