/*
 * Draws the card of one building in the shop and starts its construction. Instantiate looks up the
 * building, its data and the limits, and its result tells the shop whether to keep the card.
 * UpdateMoney can then redraw the price at any time, and a click either explains the limit or
 * checks the cost and goes on to placing the building.
 */
#include "UI/BuildShop/ShopItem.h"

#include <optional>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "Config/Screens.h"
#include "UI/Tips/BuildTips.h"
#include "host/Common.h"
#include "host/Util.h"
#include "host/stores/BuildStore.h"
#include "host/stores/DataCountInfo.h"
#include "host/tables/Items.h"

namespace drossmere {

namespace {

constexpr PromptType kLimitReached{2};
constexpr PromptType kNeedPlayerLevel{3};
constexpr PromptType kNeedBuildingLevel{5};

/// What one more building costs the player; nothing when it is free.
std::optional<Int2> BuildCost(int tableId) {
  const auto [currency, amount] = TableManager::GetBuildBuyMoney(tableId);
  // A currency of 0 or below marks a free building, and the caller then skips both price and
  // payment check.
  if (currency <= 0) return std::nullopt;
  return Int2{currency, Reduced(PASSIVEBUFF_TYPE::BUILD_CREATE_MONEY, amount)};
}

}  // namespace

void ShopItem::OnStart() {
  BindClick(Root(), &ShopItem::OnClickCreateBuild);
  BindClick("Hint/item", &ShopItem::OnClickHint);
}

bool ShopItem::Instantiate(int tableId) {
  m_TableId = tableId;
  building = TableManager::TableBuilding().GetElement(tableId);
  if (!building) return false;

  const bool isQueue = building->Type == BUILDTYPE::Queue;
  const int queues = DataCountInfo::getMaxCount(Counter::BuildQueues);
  if (isQueue && queues >= Common::maxQueue) return false;
  // For a queue the number already owned picks the data, so the card describes the next one; other
  // buildings use 0.
  buildDataBase = TableManager::GetDataBaseByData(*building, isQueue ? queues : 0);
  if (!buildDataBase) return false;

  Find<Label>("nameLabel").SetLabelText(buildDataBase->Name);
  const int seconds = Reduced(PASSIVEBUFF_TYPE::BUILD_CREATE_TIME, buildDataBase->UpgradeTimer);
  Find<Label>("timerLabel").SetLabelText(Util::GetTimeString(COUNT_DOWN_TYPE::CHAR, seconds));
  Find<Sprite>("buildImage").SetSpriteName(building->ImageName);
  // Has to follow the lookup of buildDataBase, without which UpdateMoney does nothing.
  UpdateMoney();

  const BuildAllowance allowance = TableManager::GetBuildMaxCountByTableId_Lua(tableId);
  // Both counts must be stored before ShowAvailability, which prints them and tests the limit.
  m_BuildNowNum = TableManager::GetBuildCountByTableId(tableId);
  m_BuildMaxNum = allowance.allowed;
  ShowAvailability(allowance);
  // A unique building that the player already has is refused, so 1 of 1 gets no card, while other
  // buildings at their limit stay visible.
  return !(allowance.unique && m_BuildMaxNum == 1 && m_BuildNowNum == 1);
}

void ShopItem::ShowAvailability(const BuildAllowance& allowance) {
  Find<Label>("buildNum").SetLabelText(OutOf(m_BuildNowNum, m_BuildMaxNum));
  const auto warning = Find<Label>("warning");
  warning.SetActive(IsAtLimit());
  if (!IsAtLimit()) {
    // The template is dimmed, and stays so for what cannot be built.
    for (const char* part : {"buildImage", "BG/BG", "BG/BG1"}) Find(part).SetColor(kWhite);
    return;
  }
  Find("Money").SetActive(false);
  // The player's level is named first if both levels are lacking. With neither, the warning keeps
  // its present text.
  if (allowance.playerLevel > 0) {
    warning.SetLabelText(Localized("ShopItem_Instantiate_1", allowance.playerLevel));
  } else if (allowance.buildingLevel > 0) {
    warning.SetLabelText(Localized("ShopItem_Instantiate_2", allowance.buildingLevel));
  }
}

void ShopItem::UpdateMoney() {
  if (!buildDataBase) return;
  const std::optional<Int2> cost = BuildCost(m_TableId);
  if (!cost) return;
  const auto [currency, amount] = *cost;
  Find<Sprite>("Money/Image").SetSpriteName(TableManager::GetItemImageString(currency));
  Find<Label>("Money/countLabel").SetLabelText(PriceText(currency, amount));
}

void ShopItem::OnClickCreateBuild() {
  // An id of 0 means that the card was never filled.
  if (m_TableId == 0) return;
  if (IsAtLimit()) {
    ExplainLimit();
    return;
  }
  // The cost is worked out again at the click, so it includes any reduction gained since the card
  // was drawn.
  const std::optional<Int2> cost = BuildCost(m_TableId);
  if (cost && !Util::CheckItem(*cost)) {
    // When the check fails, building does not start here; StartBuilding is handed over as the
    // check's callback.
    Util::SetCheckCallBack(Callback(&ShopItem::StartBuilding));
    return;
  }
  StartBuilding();
}

void ShopItem::ExplainLimit() const {
  const BuildAllowance allowance = TableManager::GetBuildMaxCountByTableId_Lua(m_TableId);
  // A maximum above 0 means that all allowed buildings stand. At 0 none is allowed yet, and the
  // missing level is the reason to give.
  if (m_BuildMaxNum > 0) {
    ShowPrompt(kLimitReached);
  } else if (allowance.playerLevel > 0) {
    ShowPrompt(kNeedPlayerLevel, allowance.playerLevel, "");
  } else if (allowance.buildingLevel > 0) {
    ShowPrompt(kNeedBuildingLevel);
  }
}

void ShopItem::StartBuilding() {
  // Any selected building is let go before the new one is set up, and the shop closes last.
  BuildStore::SelectBuild(BuildStore::kNoBuilding);
  BuildStore::InitializeCreateBuild(m_TableId);
  GameUI::closeUI(UI_SHOP);
}

void ShopItem::OnClickHint() {
  // buildDataBase is looked up from building, so testing it covers both pointers.
  if (buildDataBase) Open<BuildTips>().Init(*building, *buildDataBase);
}

}  // namespace drossmere
