/*
 * Fills the window that describes a building: level, name, text, model and a list of figures. Init
 * resolves the building's table rows and stores the building, then ShowFigures picks lines and
 * bars by building type. These are appended to m_Grid in the order in which they are to appear.
 * OnStart has to run first, as it finds the grid and the label that serves as row template.
 */
#include "UI/Build/BuildInfo.h"

#include <cstdlib>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "Config/Rows.h"
#include "UI/Build/BuildingLooks.h"
#include "host/Common.h"
#include "host/TABLE.h"
#include "host/Util.h"
#include "host/stores/CorpsAttribute.h"
#include "host/stores/DataCountInfo.h"
#include "host/stores/PlayerInfo.h"
#include "host/stores/PvpAttribute.h"

namespace drossmere {

namespace {

constexpr std::string_view kFallbackModel = "Art/Model/NewBuild/YinChaoChang_LV1";

/// The one resource building that pays by the shift and gains nothing from refineries.
constexpr int kMine = 500;

// Timer holds hundredths of a percent here, so 1250 gives 12.5; the fallback is 0.
double TimerPercent(const BuildingLevelRow& level) {
  return TABLE::ValueOr(level.Timer, 0) / 100.0;
}

/// What the refineries add to earnings, in green and with its decimals; empty without a bonus.
std::string BonusText(std::int64_t earnings) {
  constexpr std::int64_t kWhole = 10000;
  // The extra value counts ten-thousandths of the earnings: 1250 earned at 500 gives 625000, that
  // is 62 whole and 5000 left over, or 62.5.
  const std::int64_t bonus = earnings * PvpAttribute::Instance().GetExtraValue();
  if (bonus == 0) return "";
  // The remainder is below one, so its text starts with a 0 that is cut off, leaving ".5" to
  // follow the whole part. The abs keeps a minus sign from taking the place of that 0.
  const std::string decimals = NumberText(Fraction(std::abs(bonus % kWhole), kWhole)).substr(1);
  return Join("[00ff00]+", Util::GetMoneyString(bonus / kWhole), decimals, "[-]");
}

}  // namespace

void BuildInfo::OnStart() {
  m_Level = Find<Label>("Panel/ModelTable/lv");
  m_Grid = Find<Grid>("Panel/Grid");
  BindClick("Panel/BG/Close", &BuildInfo::OnClickClose);
}

void BuildInfo::Init(const BuildingRef& building) {
  const BuildingRow* kind = building ? building->DataBuilding() : nullptr;
  const BuildingLevelRow* level = building ? building->DataBase() : nullptr;
  // Returning before m_BuildInfo changes leaves the window as it was when either table row is
  // missing.
  if (!kind || !level) return;
  m_BuildInfo = building;

  m_Level.SetLabelText(Join("Lv.", building->Level));
  Find<Label>("Panel/BG/Title/TitleText").SetLabelText(level->Name);
  Find<Label>("Panel/ModelTable/miaoshu").SetLabelText(kind->BuildText);

  const Object anchor = Find("Panel/ModelT");
  // The old model has to go before its handle is overwritten, or a second Init would leave two
  // models on the anchor.
  m_Model.DestroyImmediate();
  m_Model = AddBuildingModel(anchor, kind->Type, level->File);
  if (!m_Model) m_Model = AddBuildingModel(anchor, kind->Type, kFallbackModel);

  m_Grid.ClearChildren();
  ShowFigures(*kind, *level);
  m_Grid.Reposition();
}

void BuildInfo::ShowFigures(const BuildingRow& kind, const BuildingLevelRow& level) {
  switch (kind.Type) {
    case BUILDTYPE::MainCity:
      AddPopulationBar("BuildInfo_InitMainCity_2");
      AddCoinBar();
      AddLine(Localized("BuildInfo_InitMainCity_3",
                        Util::GetMoneyString(BuildStore::GetAssetsMaxNum())));
      break;
    case BUILDTYPE::Factory:
      InitFactory(level);
      break;
    case BUILDTYPE::Assets:
      InitAssets(level);
      break;
    case BUILDTYPE::Depot:
      AddCoinBar();
      break;
    case BUILDTYPE::Wall:
      InitWall(kind, level);
      break;
    case BUILDTYPE::Institute:
      AddTimeBonusBar("BuildUpgrade_UpdateInstitute_1", level);
      break;
    case BUILDTYPE::Tech:
      AddTimeBonusBar("BuildUpgrade_UpdateTech_1", level);
      break;
    case BUILDTYPE::FLAG:
      AddPopulationBar("BuildInfo_InitFlag_1");
      break;
    default:
      break;
  }
}

void BuildInfo::InitFactory(const BuildingLevelRow& level) {
  AddLine(Localized("BuildInfo_InitFactory_1", TABLE::ValueOr(level.Max, 0)));
  // TimerType 0 marks a percentage, so a Timer of 30 reads as 0.3; otherwise it is shown as 30.
  AddLine(level.TimerType == 0
              ? Localized("BuildInfo_InitFactory_2", TimerPercent(level))
              : Localized("BuildInfo_InitFactory_3", TABLE::ValueOr(level.Timer, 0)));
}

void BuildInfo::InitAssets(const BuildingLevelRow& level) {
  const int earnings = TABLE::ValueOr(level.Earnings.field2, 0);
  const std::string caption = Util::GetStringManager(
      level.EarningsType == 0 ? "BuildInfo_InitAssets_1" : "BuildInfo_InitAssets_3");
  const std::string line = caption + Util::GetMoneyString(earnings);
  // A mine shows its running shift rather than a stored amount, and its line omits the refinery
  // bonus.
  if (m_BuildInfo->TableId == kMine) {
    AddLine(line);
    AddGatheringBar();
  } else {
    AddLine(line + BonusText(earnings));
    AddMoneyBar("BuildInfo_InitAssets_2", m_BuildInfo->GatherResourceNumber(),
                m_BuildInfo->MaxGatherResourceNumber());
  }
}

void BuildInfo::InitWall(const BuildingRow& kind, const BuildingLevelRow& level) {
  const BuildingLevelRow* top =
      TableManager::GetDataBaseByData(kind, BuildStore::GetBuildOpenMaxLevel(kind.index));
  const int hitPoints = TABLE::ValueOr(level.WallHP, 0);
  // Without a row for the top level, the bar compares the wall's hit points with themselves.
  const int most = top ? TABLE::ValueOr(top->WallHP, 0) : hitPoints;
  AddBar("BuildInfo_InitWall_1", OutOf(hitPoints, most), hitPoints, most);

  const WallLayoutRow* layout = TableManager::TableWallLayout().GetElement(level.WallLayout);
  if (!layout) return;
  const auto posts = AddRow(m_Grid, Find("Panel/WallPlace")).FindChild<Grid>("IconGrid");
  posts.SetActive(true);
  ShowWallPosts(posts, Find("Panel/IconTroopTable"), "Icon", *layout);
}

void BuildInfo::AddLine(const std::string& text) {
  // The level label doubles as the template for text rows; the new row's text is replaced at once,
  // so the level does not carry over.
  AddRow(m_Grid, m_Level).GetComponent<Label>().SetLabelText(text);
}

Object BuildInfo::AddBar(std::string_view captionKey, const std::string& value, std::int64_t part,
                         std::int64_t whole) {
  const Object row = AddRow(m_Grid, Find("Panel/Silder"));
  row.FindChild<Label>("Label").SetLabelText(Util::GetStringManager(captionKey));
  row.FindChild<Label>("Bar/Label").SetLabelText(value);
  // The fill depends only on part and whole. The text comes separately in value, which lets
  // AddTimeBonusBar put a percentage over a level bar.
  row.FindChild<Slider>("Bar").SetValue(Fraction(part, whole));
  return row;
}

void BuildInfo::AddMoneyBar(std::string_view captionKey, int amount, int cap) {
  AddBar(captionKey, OutOf(Util::GetMoneyString(amount), Util::GetMoneyString(cap)), amount, cap);
}

void BuildInfo::AddCoinBar() {
  AddMoneyBar("BuildInfo_InitMainCity_1", PlayerInfo::Instance().Money(),
              TableManager::GetWarehouseMaxStore(ITEM_ID::MONEY));
}

void BuildInfo::AddPopulationBar(std::string_view captionKey) {
  const int used = CorpsAttribute::GetAllPopulation();
  const int cap = DataCountInfo::getMaxCount(Counter::Population);
  AddBar(captionKey, OutOf(used, cap), used, cap);
}

// The text is a percentage whatever `TimerType` says, and the bar stands for the level.
void BuildInfo::AddTimeBonusBar(std::string_view captionKey, const BuildingLevelRow& level) {
  // A Timer of 1250 at level 5 of 20 reads as 12.5 percent over a bar filled to a quarter.
  AddBar(captionKey, Join(TimerPercent(level), "%"), m_BuildInfo->Level,
         BuildStore::GetBuildOpenMaxLevel(m_BuildInfo->TableId));
}

void BuildInfo::AddGatheringBar() {
  // The row starts blank with 0 of 0 and stays so if the shift is over; while it runs, both the
  // label and the bar are handed to the countdown.
  const Object row = AddBar("BuildInfo_InitAssets_4", "", 0, 0);
  const TimeCallBack& shift = m_BuildInfo->GatherTimeCallBack;
  if (shift.IsOver()) return;
  Util::SetCountDown(row.FindChild("Bar/Label"), shift);
  Util::SetCountDown(row.FindChild("Bar"), shift);
}

}  // namespace drossmere
