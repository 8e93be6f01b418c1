/*
 * Compares a building's current level with the next and the highest open one, and starts the
 * upgrade. Initialize loads the rows, shows requirement, time, price and model, and hands the
 * levels to InitBar, which picks the bars by type. A click passes the blocked state, the price,
 * the required building and the build queue, in that order, before SendUpgrade. A failed price or
 * queue check registers a callback, through which the upgrade can resume without another click.
 * The price shown and the price tested both come from UpgradeCost.
 */
#include "UI/Build/BuildUpgrade.h"

#include <algorithm>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "Config/Rows.h"
#include "Config/ScreenKeys.h"
#include "UI/Build/BuildingLooks.h"
#include "host/GGameClientMessages.h"
#include "host/QFGame.h"
#include "host/TABLE.h"
#include "host/Util.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

namespace {

constexpr PromptType kNeedBuilding{21};

/// A figure and, in blue, what the next level adds to it.
constexpr std::string_view kGain = "{0} + [0000ff]{1}[-]";

/// A resource building stores this many times its earnings.
constexpr std::int64_t kStoredEarnings = 8;

/// The price of the step up from a level that has one.
Int2 UpgradeCost(const BuildingLevelRow& level) {
  // Calling front needs a non-empty list, so both callers test NeedResource first.
  const auto [currency, amount] = level.NeedResource.front();
  return {currency, Reduced(PASSIVEBUFF_TYPE::BUILD_UP_MONEY, amount)};
}

}  // namespace

void BuildUpgrade::OnStart() {
  m_Blocked = Find<Checkbox>("Panel/RightInfo/Button/Checkbox");
  m_BarGrid = Find<Grid>("Panel/RightInfo/BarGrid");
  BindClick("Panel/BG/Close", &BuildUpgrade::OnClickClose);
  BindClick("Panel/RightInfo/Button", &BuildUpgrade::OnClickUpgrade);
}

void BuildUpgrade::Initialize(int buildId) {
  m_BuildInfo = BuildStore::GetBuildInfoById(buildId);
  if (!m_BuildInfo) return;
  const BuildingRow* kind = m_BuildInfo->DataBuilding();
  const BuildingLevelRow* now = m_BuildInfo->DataBase();
  if (!kind || !now) return;

  const int level = m_BuildInfo->Level;
  const int openMaxLevel = BuildStore::GetBuildOpenMaxLevel(kind->index);
  // Below the cap the next level is one up, so level 5 with a cap of 10 is compared with 6; at
  // level 10 it stays 10 and the bars show a gain of 0.
  const int nextLevel = level < openMaxLevel ? level + 1 : level;
  const BuildingLevelRow* next = TableManager::GetDataBaseByData(*kind, nextLevel);
  const BuildingLevelRow* top = TableManager::GetDataBaseByData(*kind, openMaxLevel);

  Find<Label>("Panel/BG/Title/TitleText").SetLabelText(now->Name);
  Find<Label>("Panel/ModelTable/lv").SetLabel(level);
  Find<Label>("Panel/ModelTable/miaoshu").SetLabelText(kind->BuildText);
  // The requirements of a step are kept in the row of the level it starts from: going from 5 to 6
  // reads row 5.
  ShowRequirement(TableManager::GetDataBaseByData(*kind, nextLevel - 1));

  Find("Panel/RightInfo/time/Exp").SetActive(level < openMaxLevel);
  Find<Label>("Panel/RightInfo/time/Exp/ExpNum")
      .SetLabelText(Join("+", TABLE::ValueOr(now->LevelUpExp, 0)));
  const int seconds = Reduced(PASSIVEBUFF_TYPE::BUILD_UP_TIME, now->UpgradeTimer);
  Find<Label>("Panel/RightInfo/time/Label").SetLabelText(Util::GetCharCountDown(seconds));
  UpdateButtonLabel(*now);
  // A missing next or top row falls back to the current one, so the bars have something to compare
  // and no null is dereferenced. Levels holds references and is used only during this call.
  InitBar(kind->Type, {*now, next ? *next : *now, top ? *top : *now, openMaxLevel});

  const Object anchor = Find("Panel/ModelTable/Model");
  anchor.ClearChildren();
  AddBuildingModel(anchor, kind->Type, now->File);
}

void BuildUpgrade::ShowRequirement(const BuildingLevelRow* requirement) {
  const auto [building, buildingLevel] = requirement ? requirement->NeedBuild : Int2{};
  const int playerLevel = requirement ? TABLE::ValueOr(requirement->NeedPlayerLv, 0) : 0;
  const bool needsBuilding =
      !TABLE::IsInvalidInt32(building) && !TABLE::IsInvalidInt32(buildingLevel);
  // Equal levels suffice: a result of 5 meets a need of 5, while 3 is lacking.
  const bool lacksBuilding =
      needsBuilding && TableManager::GetBuildMaxLevelByTableId(building) < buildingLevel;
  const bool lacksLevel = playerLevel > PlayerInfo::Instance().Level;

  // Only both together block the button; a missing building alone is told by the click's prompt.
  m_Blocked.SetChecked(lacksBuilding && lacksLevel);

  const auto label = Find<Label>("Panel/RightInfo/time/NeedPlayerLevel");
  // A building requirement is shown even when met, then in black; the player level appears only
  // when it is too low and no building is asked for.
  label.SetActive(needsBuilding || lacksLevel);
  label.SetColor(lacksBuilding ? kRed : kBlack);
  if (needsBuilding) {
    label.SetLabelText(Localized("BuildUpgrade_Initialize_1", buildingLevel));
  } else {
    label.SetLabel(playerLevel);
  }
}

void BuildUpgrade::UpdateButtonLabel(const BuildingLevelRow& now) {
  const auto label = Find<Label>("Panel/RightInfo/Button/Label");
  // A level without a price counts as the last one, and leaving here also keeps UpgradeCost away
  // from an empty list.
  if (now.NeedResource.empty()) {
    label.SetLabelText("MaxLv");
    return;
  }
  const auto [currency, amount] = UpgradeCost(now);
  label.SetLabelText(PriceText(currency, amount));
}

void BuildUpgrade::InitBar(BUILDTYPE type, const Levels& levels) {
  // Reads one column from the three rows, with 0 as the fallback. Because std::invoke accepts a
  // member pointer as well as a lambda, the nested field2 columns can be read the same way.
  const auto figure = [&levels](auto column) {
    const auto read = [&](const BuildingLevelRow& row) -> std::int64_t {
      return TABLE::ValueOr(std::invoke(column, row), 0);
    };
    return Figure{read(levels.now), read(levels.next), read(levels.top)};
  };

  m_BarGrid.ClearChildren();
  // Only the wall case can turn this group on, so it has to be hidden first in case the window
  // showed a wall before.
  Find("Panel/RightInfo/NewTable").SetActive(false);
  switch (type) {
    case BUILDTYPE::MainCity: {
      const Object bar = AddBar("BuildUpgrade_UpdateMainCity_1", Join(m_BuildInfo->Level));
      // The city's bar has no gain to show, only the level itself: 5 of 20 fills a quarter.
      ShowFraction(bar.FindChild<Sprite>("NowImage"), m_BuildInfo->Level, levels.openMaxLevel);
      break;
    }
    case BUILDTYPE::Factory: {
      const Figure places = figure(&BuildingLevelRow::Max);
      AddFigureBar("BuildUpgrade_UpdateFactory_1",
                   Join(places.now, " + ", places.next - places.now), places);
      AddTimerBar("BuildUpgrade_UpdateFactory_2", levels.now, figure(&BuildingLevelRow::Timer));
      break;
    }
    case BUILDTYPE::Institute:
      AddTimerBar("BuildUpgrade_UpdateInstitute_1", levels.now, figure(&BuildingLevelRow::Timer));
      break;
    case BUILDTYPE::Tech:
      AddTimerBar("BuildUpgrade_UpdateTech_1", levels.now, figure(&BuildingLevelRow::Timer));
      break;
    case BUILDTYPE::Assets: {
      const auto [now, next, top] = figure([](const auto& row) { return row.Earnings.field2; });
      AddMoneyBar("BuildUpgrade_UpdateAssets_1", {now, next, top});
      // With earnings of 100 now and 120 next, storage goes from 800 to 960, a gain of 160.
      AddMoneyBar("BuildUpgrade_UpdateAssets_2",
                  {now * kStoredEarnings, next * kStoredEarnings, top * kStoredEarnings});
      break;
    }
    case BUILDTYPE::Wall:
      AddGainBar("BuildUpgrade_UpdateWall_1", figure(&BuildingLevelRow::WallHP));
      ShowNewDefenders(levels.next);
      break;
    case BUILDTYPE::FLAG:
      AddGainBar("BuildUpgrade_UpdateFlag_1", figure(&BuildingLevelRow::PeopleNum));
      break;
    case BUILDTYPE::Depot:
      AddMoneyBar("BuildUpgrade_UpdateDepot_1",
                  figure([](const auto& row) { return row.MaxStore.field2; }));
      break;
    default:
      break;
  }
  m_BarGrid.Reposition();
}

Object BuildUpgrade::AddBar(std::string_view captionKey, const std::string& value) {
  const Object bar = AddRow(m_BarGrid, Find("Panel/RightInfo/Bar"));
  bar.FindChild<Label>("BarLabel").SetLabelText(Util::GetStringManager(captionKey));
  bar.FindChild<Label>("SliderLabel").SetLabelText(value);
  return bar;
}

void BuildUpgrade::AddFigureBar(std::string_view captionKey, const std::string& value,
                                Figure figure) {
  const Object bar = AddBar(captionKey, value);
  // Both sprites are measured against the top figure: 100 now, 120 next and 400 at the top fill
  // 0.25 and 0.3, and the difference between them is the gain.
  ShowFraction(bar.FindChild<Sprite>("NowImage"), figure.now, figure.top);
  ShowFraction(bar.FindChild<Sprite>("NextImage"), figure.next, figure.top);
}

void BuildUpgrade::AddGainBar(std::string_view captionKey, Figure figure) {
  AddFigureBar(captionKey, Util::Format(kGain, figure.now, figure.next - figure.now), figure);
}

void BuildUpgrade::AddMoneyBar(std::string_view captionKey, Figure figure) {
  const std::string gain = Util::GetMoneyString(figure.next - figure.now);
  AddFigureBar(captionKey, Util::Format(kGain, Util::GetMoneyString(figure.now), gain), figure);
}

void BuildUpgrade::AddTimerBar(std::string_view captionKey, const BuildingLevelRow& now,
                               Figure timer) {
  const bool isPercent = now.TimerType == 0;
  if (isPercent) {
    // Scaling comes before the subtraction below, so the gain is the difference of the scaled
    // figures: 1200 and 1500 become 12 and 15, shown as 12 with a gain of 3%.
    const auto percent = [](std::int64_t hundredths) { return ScaleDown(hundredths, 1, 100); };
    timer = {percent(timer.now), percent(timer.next), percent(timer.top)};
  }
  const std::string gain = Join(timer.next - timer.now, isPercent ? "%" : "m");
  AddFigureBar(captionKey, Util::Format(kGain, timer.now, gain), timer);
}

void BuildUpgrade::ShowNewDefenders(const BuildingLevelRow& next) {
  const WallLayoutRow* layout = TableManager::TableWallLayout().GetElement(next.WallLayout);
  const auto isEmpty = [](Int2 post) { return TABLE::IsInvalid(post); };
  // With no layout, or with nothing but empty posts, the group stays hidden as InitBar left it.
  if (!layout || std::all_of(layout->Wall.begin(), layout->Wall.end(), isEmpty)) return;

  const Object group = Find("Panel/RightInfo/NewTable");
  group.SetActive(true);
  ShowWallPosts(group.FindChild<Grid>("Panel/Grid"), group.FindChild("IconTabler"), "buildIcon",
                *layout);
}

void BuildUpgrade::OnClickUpgrade() {
  const BuildingLevelRow* now = m_BuildInfo ? m_BuildInfo->DataBase() : nullptr;
  if (m_Blocked.IsChecked() || !now || now->NeedResource.empty()) return;
  if (!Util::CheckItem(UpgradeCost(*now))) {
    Util::SetCheckCallBack(Callback(&BuildUpgrade::OnCallBack));
    return;
  }
  if (!BuildStore::IsUpgrade(m_BuildInfo->BuildId)) {
    // The prompt is given the needed building level, the second half of NeedBuild.
    ShowPrompt(kNeedBuilding, TABLE::ValueOr(now->NeedBuild.field2, 0));
    return;
  }
  if (!Util::CheckBuildQueue()) {
    // Price and building have passed by now, so the callback can go straight to SendUpgrade.
    Util::SetCheckCallBack(Callback(&BuildUpgrade::SendUpgrade));
    return;
  }
  SendUpgrade();
}

// The shortfall has been bought. Only the queue is tested again; the rest is the server's to
// refuse.
void BuildUpgrade::OnCallBack() {
  if (Util::CheckBuildQueue()) {
    SendUpgrade();
  } else {
    // OnCallBack itself runs as the check callback, so the next one is registered through
    // MainLooper rather than inside that call.
    QFGame::MainLooper(1, Callback(&BuildUpgrade::ResetCallBack_impl));
  }
}

void BuildUpgrade::ResetCallBack_impl() {
  Util::SetCheckCallBack(Callback(&BuildUpgrade::SendUpgrade));
}

void BuildUpgrade::SendUpgrade() {
  if (!m_BuildInfo) return;
  GGameClientMessages::BuildUpgrade(m_BuildInfo->BuildId);
  // The window closes right after the request goes out, without waiting for an answer.
  GameUI::closeUI(UI_UPGRADE);
}

}  // namespace drossmere
