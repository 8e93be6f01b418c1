/*
 * Shows one factory at a time: the player's coins and population, the cards and models of the
 * troop types its level lists, and the state of its queue. Instantiate does the whole fill: it
 * stores the building and redraws everything from its level row, and a switch to the next factory
 * ends in the same call. Between fills, UpdateInfo, UpdateHaveCount and UpdateCountDown rewrite
 * only what has changed, through the cards and labels that the last fill stored.
 */
#include "UI/Factory/Factory.h"

#include <cmath>
#include <cstddef>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "Config/Looks.h"
#include "Config/Rows.h"
#include "Config/Screens.h"
#include "UI/Corps/CorpsLooks.h"
#include "UI/Factory/CopyItem.h"
#include "UI/Factory/CorpsInfo.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/TABLE.h"
#include "host/Tween.h"
#include "host/Util.h"
#include "host/stores/CorpsAttribute.h"
#include "host/stores/DataCountInfo.h"
#include "host/stores/PlayerInfo.h"

namespace drossmere {

namespace {

constexpr double kTitleFadeSeconds = 0.08;

/// Every model's depth, and its width and height where the level row gives none.
constexpr int kModelScale = 40;
constexpr BoxCollider kModelTapArea{.center = {0, 2.5, 0}, .size = {3, 4, 0}};
constexpr Vector3 kBadgeOffset{10, 220};

/// Unset beyond the end of the list.
Int3 CellAt(const std::vector<Int3>& cells, std::size_t place) {
  // A level's lists of positions and scales may be shorter than its list of troops, and indexing
  // past their end would be undefined.
  return place < cells.size() ? cells[place] : Int3{};
}

void AddShadow(Object parent, int corpsId, const CorpsRow& corps) {
  const Object shadow = AddModel(parent, corps.ShadowModel);
  shadow.SetName(Join("Shadow", corpsId));
  shadow.SetLocalScale({corps.FactoryShadowScale.field1, corps.FactoryShadowScale.field2, 1});
  shadow.SetLocalPosition(Vector3(corps.FactoryShadowPos));
}

}  // namespace

void Factory::OnStart() {
  // Until Instantiate sets a building, the queue figures, the speed-up and the switch return at
  // once, so early calls do no harm.
  m_BuildInfo = nullptr;
  m_CopyItemList.clear();
  m_ModelList.clear();
  m_Grid = Find<Grid>("Panel/Grid");
  m_Grid.SetSorted(true);
  m_Soldiers = Find("Panel/Soldiers");
  m_Marker = Find<Slider>("Panel/MarkSlider");
  m_Title = Find<Label>("Panel/WindowBg/Title");
  m_Arrows = BuildingArrows(Root(), BUILDTYPE::Factory, Callback(&Factory::OnClickSwitch));
  BindClick("Panel/CloseButton", &Factory::OnClickClose);
  BindClick("Panel/SpeedUpButton", &Factory::OnClickSpeedUp);
  BindOpen("Panel/HintBtn/item", UI_CORPSFK);
}

void Factory::Instantiate(const BuildingRef& building) {
  const BuildingLevelRow* level = building ? building->DataBase() : nullptr;
  // Nothing has changed yet at this point, so a building without a level row leaves the former
  // factory on screen.
  if (!level || !Root()) return;
  // The cards, the queue figures and the marker all read m_BuildInfo, so it is set before they are
  // drawn.
  m_BuildInfo = building;
  building->InitializeQueue();

  Util::SetCountDown(m_Marker, building->OperateTimeCallBack);
  ShowTopBar();
  ShowCards(*level);
  ShowModels(*level);
  UpdateInfo();
  UpdateCountDown();
  m_Title.SetLabelText(level->Name);
  m_Arrows.Refresh();
  Util::SetCountDown(Find("Panel/Time"), building->MarkOverTimeCallBack, COUNT_DOWN_TYPE::NORMAL,
                     "");
}

// Only a fill writes these figures; they do not follow the queue.
void Factory::ShowTopBar() {
  const int coins = PlayerInfo::Instance().Money();
  Find<Label>("Panel/Money/money_label").SetLabelText(coins);
  ShowFraction(Find<Slider>("Panel/Money/Bar"), coins,
               TableManager::GetWarehouseMaxStore(ITEM_ID::MONEY));
  const int cap = DataCountInfo::getMaxCount(Counter::Population);
  Find<Label>("Panel/Vit/Vit_label").SetLabelText(OutOf(CorpsAttribute::GetAllPopulation(), cap));
}

void Factory::ShowCards(const BuildingLevelRow& level) {
  // UpdateInfo walks this list, so the former factory's cards must leave it before the grid is
  // filled anew.
  m_CopyItemList.clear();
  FillGrid(m_Grid, Find("Panel/CopyItem"), level.Corps, [this](Object card, int corpsId) {
    // The grid sorts by name, and the zeros make that order follow the ids: 7 becomes
    // Item_0000000007 and stands before Item_0000000012, whereas a bare "12" would sort before
    // "7".
    card.SetName("Item_" + ZeroPadded(corpsId, 10));
    m_CopyItemList.push_back(LuaManager::AddComponent<CopyItem>(card));
    m_CopyItemList.back()->Init(m_BuildInfo, corpsId);
  });
}

void Factory::ShowModels(const BuildingLevelRow& level) {
  m_Soldiers.ClearChildren();
  m_ModelList.clear();
  for (std::size_t place = 0; place < level.Corps.size(); ++place) {
    // Troops, positions and scales belong together by index. With five troops and three positions,
    // the last two get a card but no model, and an unset position in the middle does not shift the
    // ones after it.
    const Int3 position = CellAt(level.ModelPos, place);
    if (TABLE::IsInvalid(position)) continue;
    const Int3 scale = CellAt(level.ModelSocal, place);
    AddSoldier(level.Corps[place], Vector3(position),
               {TABLE::ValueOr(scale.field1, kModelScale),
                TABLE::ValueOr(scale.field2, kModelScale), kModelScale});
  }
}

void Factory::AddSoldier(int corpsId, Vector3 position, Vector3 scale) {
  const CorpsRow* corps = CorpsAttribute::GetCorpsData(corpsId);
  if (!corps) return;
  const Object model = AddCorpsModel(m_Soldiers, *corps);
  // Without a model there is no shadow or badge either, and the type stays out of m_ModelList.
  if (!model) return;

  const CorpsRow* base = CorpsAttribute::GetBaseData(corpsId);
  // The level is compared with the one in the type's base row, not in the row that supplied the
  // model. A type without a base row keeps its own colours.
  if (base && base->UpgradePlayerLv > PlayerInfo::Instance().Level) model.SetColor(kWhite);
  model.SetName(Join("Model_", corpsId));
  model.SetLocalPosition(position);
  model.SetLocalScale(scale);
  model.SetCollider(kModelTapArea);
  BindClick(model, &Factory::OnClickModel, corpsId);
  // Shadow and badge are siblings of the model, not its children, so the model's scale does not
  // touch them and clearing m_Soldiers removes all three.
  AddShadow(m_Soldiers, corpsId, *corps);

  const Object badge = AddRow(m_Soldiers, Find("Panel/CopyCount"), Join("Count_", corpsId));
  // A model at (100, -50) has its badge at (110, 170).
  badge.SetLocalPosition({position.x + kBadgeOffset.x, position.y + kBadgeOffset.y});
  // The label is entered first because UpdateHaveCount finds it through the map. The map holds one
  // label for each id, so a type listed twice would have only its last badge updated.
  m_ModelList[corpsId] = badge.FindChild<Label>("Label");
  UpdateHaveCount(corpsId);
}

void Factory::UpdateInfo() {
  if (!m_BuildInfo) return;
  const int queued = m_BuildInfo->OperateNumber();
  const int places = m_BuildInfo->QueueMaxNumber();
  Find<Label>("Panel/ProgressBar/Label").SetLabelText(OutOf(queued, places));
  ShowFraction(Find<Slider>("Panel/ProgressBar/ProgressBar"), queued, places);
  for (const auto& card : m_CopyItemList) card->UpdateCount();
}

void Factory::UpdateHaveCount(int corpsId) {
  const auto badge = m_ModelList.find(corpsId);
  // The host may report a type that has no model in this factory; it is ignored.
  if (badge == m_ModelList.end()) return;
  badge->second.SetLabelText(CorpsAttribute::GetCorpsNumber(corpsId));
}

void Factory::UpdateCountDown() {
  const bool isTraining = m_BuildInfo && m_BuildInfo->IsOperate;
  // The id is read only while the building is producing. An idle building and an id without a row
  // both give null, which hides the marker.
  const CorpsRow* unit =
      isTraining ? TableManager::TableCorps().GetElement(m_BuildInfo->CurrentOperateID) : nullptr;
  m_Marker.SetActive(unit != nullptr);
  if (unit) m_Marker.SetLocalPosition(Vector3(unit->FactorySlidePos));
}

void Factory::OnClickModel(int corpsId) { Open<CorpsInfo>().Init(corpsId); }

void Factory::OnClickSpeedUp() {
  if (!m_BuildInfo || !m_BuildInfo->IsOperate) return;
  // The building goes along with the prompt, and the answer acts on that one rather than on
  // m_BuildInfo, which may be another factory by then.
  ShowPrompt(kConfirmFinishNow, Callback(&Factory::OnSpeedUpBox, m_BuildInfo),
             m_BuildInfo->GetOperateSpeedUpNeedItem());
}

// A bought shortfall is not retried: the player taps again.
void Factory::OnSpeedUpBox(PromptButton button, const BuildingRef& building) {
  if (button != PromptButton::Confirm) return;
  // Production goes on while the prompt is open, so the cost is worked out again from the time
  // left at the answer, rounded down: 90.7 counts as 90.
  if (!Util::CheckItem(Util::GetSpeedUpNeedItem(std::floor(building->OperateSurplusTime()))))
    return;
  building->ClearMakeQueue();
  GGameClientMessages::FastFinished(building->BuildId);
}

void Factory::OnClickSwitch(bool forward) {
  if (!m_BuildInfo) return;
  // m_BuildInfo changes only when the fade has ended, so a second tap during it starts from the
  // same building and finds the same neighbour.
  const BuildingRef next =
      BuildStore::GetNextBuildInfo(forward, m_BuildInfo->BuildId, BUILDTYPE::Factory);
  if (!next) return;
  Util::UtilTweenAlpha(m_Title, kTitleFadeSeconds, 0)
      .OnFinished(WhileOpen(&Factory::OnTitleFaded, next));
}

void Factory::OnTitleFaded(const BuildingRef& next) {
  // The fade left the title transparent. It is restored before the fill, which may return early
  // and would otherwise leave the title invisible.
  m_Title.SetColor(kWhite);
  Instantiate(next);
}

}  // namespace drossmere
