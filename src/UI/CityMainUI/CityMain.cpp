/*
 * Drives the main city screen: the resource counters, the player's panel and the rows of function
 * buttons. OnStart sets up the button table, binds the fixed controls and registers for changes of
 * money, gold and rare. InitializeInfo puts the counters at their amounts, and the change
 * callbacks animate them from there. UpdatePlayerInfo refreshes what depends on the player and has
 * CheckButtons create the buttons whose level is reached. Each button's init flag records that it
 * needs no more creating, so the flags and the grids' contents must be reset together.
 */
#include "UI/CityMainUI/CityMain.h"

#include <utility>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "Config/HintTips.h"
#include "Config/Rows.h"
#include "Config/Screens.h"
#include "UI/BuildShop/BuildShop.h"
#include "UI/CityMainUI/PlayerPanel.h"
#include "UI/CityMainUI/VisitMainUI.h"
#include "UI/PveMap/PveMap.h"
#include "UI/SeekHelp/SeekHelp.h"
#include "UI/UI_CHANGE/Change.h"
#include "host/ChangeItemInfo.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/Platform.h"
#include "host/QFGame.h"
#include "host/ResourceManager.h"
#include "host/Runtimes.h"
#include "host/Tween.h"
#include "host/Util.h"
#include "host/World.h"
#include "host/logger.h"
#include "host/stores/ActivityAttribute.h"
#include "host/stores/ChangeAttribute.h"
#include "host/stores/CorpsAttribute.h"
#include "host/stores/DataCountInfo.h"
#include "host/stores/DataItem.h"
#include "host/stores/DataLegion.h"
#include "host/stores/DataPveMap.h"
#include "host/stores/DataReward.h"
#include "host/stores/HeroPathAttribute.h"
#include "host/stores/LegionWarAttribute.h"
#include "host/stores/NoticeAttribute.h"
#include "host/stores/ValueAttribute.h"
#include "host/stores/VisitAttribute.h"
#include "host/tables/Buildings.h"

namespace drossmere {

namespace {

constexpr PromptType kLegionTooLowForWar{800004};
constexpr PromptType kJoinedTooRecently{800009};

constexpr int kPopulationTip = 3;
constexpr int kDiamondTip = 5;
constexpr int kShieldTip = 8;
constexpr int kBuildQueueTip = 9;

constexpr int kLegionWarLevel = 3;
constexpr int kTaskArrowBelowLevel = 10;
constexpr double kCountSeconds = 1;

int MoneyCap() { return TableManager::GetWarehouseMaxStore(ITEM_ID::MONEY); }

// Being in a legion is not enough: the game must also run on one of the two channels named here.
bool HasLegionWar() {
  const CHANNEL_TYPE channel = Runtimes::Channel();
  return DataLegion::Instance().InLegion() && (channel == CHANNEL_TYPE::GooglePlayDrossmere ||
                                               channel == CHANNEL_TYPE::GooglePlayBrevisk);
}

}  // namespace

void CityMain::OnStart() {
  // The table is kept if this screen starts again; the loop further down then resets its flags.
  if (m_ButtonArray.empty()) BuildButtonArray();

  m_LeftGrid = Find<Grid>("ButtonTable/Bottom/Left/Grid");
  m_TopGrid = Find<Grid>("ButtonTable/Right/Grid");
  m_SideGrid = Find<Grid>("Chat/Panel/Grid");
  m_Money = Find<Label>("ResourceInfo/Panel/Money/Number");
  m_MoneyBar = Find<Slider>("ResourceInfo/Panel/Money/Bar");
  m_Gold = Find<Label>("ResourceInfo/Panel/Gold/Number");
  m_Rare = Find<Label>("ResourceInfo/Panel/Rare/Number");
  BindControls();

  const ValueAttribute& values = ValueAttribute::Instance();
  Util::ValueAddLabel(values.ChatValue, m_SideGrid.FindChild<Label>("0_chat/Hint/Label"));
  Util::ValueAddLabel(values.NoticeValue,
                      m_SideGrid.FindChild<Label>("2_GongGao/Button/Num/Label"));
  Util::ValueAddLabel(values.LegionWar,
                      m_SideGrid.FindChild<Label>("4_LegionWar/Button/Num/Label"));

  Find("Fanli/Panel/Huodong").SetActive(true);
  Find("Fanli/Panel/Huodong/Button").SetActive(ActivityAttribute::IsHaveActivity());
  Util::SetCountDown(Find<Label>("Top/Panel/Grid/Timer/TimerLabel"),
                     PlayerInfo::Instance().ShieldOverTimeCallBack, COUNT_DOWN_TYPE::STAGE, "None");

  ChangeItemInfo::Add(ITEM_ID::MONEY, Root(), Callback(&CityMain::OnMoneyChanged));
  ChangeItemInfo::Add(ITEM_ID::GOLD, Root(), Callback(&CityMain::OnGoldChanged));
  ChangeItemInfo::Add(ITEM_ID::RARE, Root(), Callback(&CityMain::OnRareChanged));

  // The rows are emptied together with the reset of the flags below. A button whose flag stayed
  // true would not be created again by CheckButtons.
  m_LeftGrid.ClearChildren();
  m_TopGrid.ClearChildren();
  for (FunctionButton& button : m_ButtonArray) {
    // The flag starts as true for the month card where IsAppStor holds, so CheckButtons takes it
    // as done and that button does not appear.
    button.init = button.type == MAIN_BUTTON_TYPE::MONTHCARD && Platform::IsAppStor();
  }
  ShowButtonRows();
  // Hides the help button until a count above 0 arrives.
  SetSeekHelpCount(0);
  m_SideGrid.Reposition();
}

void CityMain::BuildButtonArray() {
  using enum MAIN_BUTTON_TYPE;
  using enum MAIN_BUTTON_POS;
  const auto text = Util::GetStringManager;
  // Each entry holds the type, the row, the lowest player level, the sprite, the text and the
  // action, which is a screen key or a method of this class. The place in the table also sets the
  // place in the row, through the number that CheckButtons counts.
  m_ButtonArray = {
      {SHOP, LEFT, 0, "store", text("CityMain_Button_Shop"), UI_SHOP},
      {HERO, LEFT, 4, "yingxiong", text("CityMain_Button_HeroUpgrade"), UI_HERO},
      {BAG, LEFT, 0, "bag", text("CityMain_Button_Bag"), UI_ITEMBAG},
      {MAIL, LEFT, 0, "mails", text("CityMain_Button_Mail"), UI_ANCHOR},
      {RANK, LEFT, 0, "ranking", text("CityMain_Button_Ranking"), &CityMain::OnClickRanking},
      {ACTIVITY, LEFT, 4, "fiesta", text("CityMain_Button_Reward"), UI_REWARD},
      // The text tables have no key for the month card, so it shares the rewards' key.
      {MONTHCARD, LEFT, 0, "chucunguanIcon", text("CityMain_Button_Reward"), UI_MONEY_BOX},
      {VIP, LEFT, 1, "vip", text("CityMain_Button_Vip"), &CityMain::OnClickVip},
      {PVE, TOP, 0, "pve", text("CityMain_Button_Pve"), &CityMain::OnClickPve},
      {PVP, TOP, Common::PVP_OPEN_FUNC_LEVEL, "pvp", text("CityMain_Button_Pvp"),
       &CityMain::OnClickPvp},
      {TASK, TOP, 0, "quest", text("CityMain_Button_Task"), UI_TASK},
  };
}

void CityMain::BindControls() {
  // The counter found here serves twice: it takes the click, and it becomes the parent of the
  // tip's bubble.
  const auto bindTip = [this](std::string_view path, int tip) {
    const Object counter = Find(path);
    LuaUIEventListener::onClick(counter, [=] { ShowHintTips(tip, counter); });
  };
  bindTip("Top/Panel/Grid/Timer", kShieldTip);
  bindTip("Top/Panel/Grid/Vit", kBuildQueueTip);
  bindTip("Top/Panel/Grid/Worker", kPopulationTip);
  bindTip("ResourceInfo/Panel/Rare", kDiamondTip);

  BindClick("ResourceInfo/Panel/Money", &CityMain::OnClickMoney);
  BindOpen("ResourceInfo/Panel/Gold", UI_SHOPRECHARGE);
  BindClick("PlayerInfo/Panel/Head", &CityMain::OnClickHead);
  BindOpen("Chat/Panel/Grid/0_chat/Button", UI_CHAT);
  BindClick("Chat/Panel/Grid/2_GongGao/Button", &CityMain::OnClickNotice);
  BindClick("Chat/Panel/Grid/3_HeroPath/Button", &CityMain::OnClickHeroPath);
  BindClick("Chat/Panel/Grid/4_LegionWar/Button", &CityMain::OnClickLegionWar);
  BindClick("ButtonTable/Right/SeekHelp", &CityMain::OnClickSeekHelp);
  BindOpen("Fanli/Panel/Huodong/Button", UI_ACTIVITY);
}

void CityMain::ShowButtonRows() {
  Find<Sprite>("ButtonTable/Bottom/Button/BG").SetSpriteName("iconbutton");
  m_LeftGrid.SetActive(true);
  m_TopGrid.SetActive(true);
}

// Places both rows at fixed positions in one step, without a tween.
void CityMain::ShowImmediate() {
  ShowButtonRows();
  m_LeftGrid.SetLocalPositionX(270);
  m_TopGrid.SetLocalPosition({-10, -140});
}

void CityMain::InitializeInfo() {
  // Turns the screen to the player's own city: its parts come on and the button for going home
  // goes off.
  for (const char* own : {"ButtonTable", "Chat", "ResourceInfo", "Top"}) Find(own).SetActive(true);
  Find("GoHome/Button").SetActive(false);
  // Has to come before the tweens are stopped, because it starts one on the money bar that would
  // run on over the amount set below.
  UpdatePlayerInfo();

  // The counters start at their amounts; only later changes count up.
  Tween(m_MoneyBar, TweenKind::Slider).Stop();
  Tween(m_Gold, TweenKind::Number).Stop();
  Tween(m_Rare, TweenKind::Number).Stop();
  const PlayerInfo& player = PlayerInfo::Instance();
  m_Money.SetLabelText(Util::GetMoneyString(player.Money()));
  ShowFraction(m_MoneyBar, player.Money(), MoneyCap());
  m_Gold.SetLabelText(player.Gold());
  m_Rare.SetLabelText(player.Rare());
  Find<Label>("ResourceInfo/Panel/Money/shangxian").SetLabel(Util::GetMoneyString(MoneyCap()));
}

// The visit's view runs as a further component on this screen's own root.
void CityMain::InitalizeTargetInfo() { LuaManager::AddComponent(Share<VisitMainUI>(), Root()); }

void CityMain::UpdatePlayerInfo() {
  if (!DataStore::CanUsed()) {
    logger::error("UpdatePlayerInfo 数据还未初始化");
    return;
  }
  // During a visit the player's own numbers must not replace what the screen shows, so nothing is
  // updated.
  if (VisitAttribute::Instance().IsVisit) return;

  const PlayerInfo& player = PlayerInfo::Instance();
  ShowPlayerPanel(Root(), player, false);
  TweenMoneyBar();
  Find<Label>("Top/Panel/Grid/Worker/WorkerLabel")
      .SetLabelText(OutOf(CorpsAttribute::GetAllPopulation(),
                          DataCountInfo::getMaxCount(Counter::Population)));
  const int queues = DataCountInfo::getMaxCount(Counter::BuildQueues);
  // Shows the queues that are left: with a maximum of 3 and a count of 1, the label gets 2 out of
  // 3.
  Find<Label>("Top/Panel/Grid/Vit/Vit_label")
      .SetLabelText(OutOf(queues - DataCountInfo::getCount(Counter::BuildQueues), queues));

  // Must precede UpdateVip, which writes to the label and icon that Decorate stores when the VIP
  // button is created.
  CheckButtons();
  UpdateVip();
  m_SideGrid.FindChild("3_HeroPath").SetActive(player.Level >= Common::HEROPATH_OPEN_LEVEL);
  m_SideGrid.FindChild("2_GongGao").SetActive(true);
  // Laid out last, after the entries have been shown or hidden, so that hidden ones leave no gap.
  m_SideGrid.Reposition();
}

void CityMain::CheckButtons() {
  m_SideGrid.FindChild("4_LegionWar").SetActive(HasLegionWar());
  int number = 0;
  for (FunctionButton& button : m_ButtonArray) {
    // Counts skipped entries too, so a number belongs to a place in the table. The hero button,
    // created at level 4, becomes Item_02 and sorts between the shop's Item_01 and the bag's
    // Item_03.
    ++number;
    // The level must be tested first, because the exchange sets the flag while reading it. At
    // level 3 the hero button is passed over with its flag still false; at level 4 it is created,
    // and later calls skip it. The other order would mark it as done without creating it.
    if (PlayerInfo::Instance().Level < button.level || std::exchange(button.init, true)) continue;
    CreateButton(button, number);
  }
  m_LeftGrid.Reposition();
  m_TopGrid.Reposition();
}

void CityMain::CreateButton(const FunctionButton& button, int number) {
  // The name keeps a button that comes late in the table's order.
  const Object item =
      AddRow(button.pos == MAIN_BUTTON_POS::LEFT ? m_LeftGrid : m_TopGrid,
             Find("ButtonTable/Bottom/ButtonItem"), "Item_" + ZeroPadded(number, 2));
  item.FindChild<Sprite>("Button/Sprite").SetSpriteName(button.sprite);
  item.FindChild<Label>("Button/Label").SetLabelText(button.text);
  BindClick(item.FindChild("Button"), &CityMain::OnClickFunction, button);
  Decorate(item.FindChild("Button"), button.type);
}

void CityMain::Decorate(Object item, MAIN_BUTTON_TYPE type) {
  const ValueAttribute& values = ValueAttribute::Instance();
  const auto count = item.FindChild<Label>("Num/Label");
  const auto hint = item.FindChild<Label>("Hint/Label");
  switch (type) {
    case MAIN_BUTTON_TYPE::SHOP:
      item.FindChild("Sprite").SetLocalScale({114, 114, 1});
      Util::ValueAddLabel(values.CityShopValue, count);
      break;
    case MAIN_BUTTON_TYPE::HERO:
      // Raises the hint for better equipment before the label is attached to the value.
      if (DataItem::IsHaveHigherQualityEquip()) values.HeroEquip.Set(1);
      Util::ValueAddLabel(values.HeroEquip, hint);
      break;
    case MAIN_BUTTON_TYPE::MAIL:
      Util::ValueAddLabel(values.CityMailValue, count);
      break;
    case MAIN_BUTTON_TYPE::ACTIVITY:
      Util::SetCountDown(item.FindChild<Label>("Time"),
                         DataReward::Instance().RewardOverTimeCallBack);
      Util::ValueAddLabel(values.CityRewardValue, count);
      break;
    case MAIN_BUTTON_TYPE::MONTHCARD:
      Util::ValueAddLabel(values.MoneyBox, hint);
      break;
    case MAIN_BUTTON_TYPE::VIP:
      // Kept for UpdateVip, which changes both whenever the player's data is refreshed.
      m_VipLabel = item.FindChild<Label>("Label");
      m_VipIcon = item.FindChild<Sprite>("Sprite");
      break;
    case MAIN_BUTTON_TYPE::PVP:
      Util::ValueAddLabel(ChangeAttribute::Instance().RankValue, hint);
      break;
    case MAIN_BUTTON_TYPE::TASK: {
      const Object taskHint = Find("ButtonTable/Bottom/TaskHint");
      // The item passed in is the inner Button, so the hint goes under its parent, the whole row
      // entry. The same task count feeds the button's number and the hint's label.
      item.GetParent().AddChild(taskHint);
      taskHint.FindChild("Arrow").SetActive(PlayerInfo::Instance().Level < kTaskArrowBelowLevel);
      Util::ValueAddLabel(values.CityTaskValue, count);
      Util::ValueAddLabel(values.CityTaskValue, taskHint.FindChild<Label>("Label"));
      break;
    }
    // The bag, the ranking and PVE end up here, as they carry no number, hint or timer.
    default:
      break;
  }
}

void CityMain::UpdateVip() {
  const int level = PlayerInfo::Instance().VipLevel;
  // Level 0 is shown as a grey icon with an empty label, not as VIP0.
  if (level > 0) {
    m_VipIcon.SetColor(kWhite);
    m_VipLabel.SetLabelText(Join("VIP", level));
  } else {
    m_VipIcon.SetSpriteGray();
    m_VipLabel.SetLabelText("");
  }
}

void CityMain::OnUpdatePower(int power) {
  TweenNumber(Find<Label>("PlayerInfo/Panel/Anim/ZhandouliNumber"), kCountSeconds, power);
}

void CityMain::AtkValueAnim() { Util::PlayAnimation(Find("PlayerInfo/Panel/Anim")); }

void CityMain::PeopleChanged() { Util::PlayAnimation(Find("Top/Panel/Grid/Worker/Icon")); }

void CityMain::SetSeekHelpCount(int count) {
  Find("ButtonTable/Right/SeekHelp").SetActive(count > 0);
  Find<Label>("ButtonTable/Right/SeekHelp/Num/Label").SetLabelText(count);
}

// Two separate tests: IsHaveActivity decides whether the button shows, and IsOpenActive whether
// the Change screen is closed.
void CityMain::CheckActive() {
  Find("Fanli/Panel/Huodong/Button").SetActive(ActivityAttribute::IsHaveActivity());
  if (!ActiveAttribute::IsOpenActive()) Get<Change>().OnClickClose();
}

void CityMain::OnMoneyChanged() {
  // The money's text jumps to the new amount while only its bar moves gradually; gold and rare
  // count up in their labels instead.
  m_Money.SetLabelText(Util::GetMoneyString(PlayerInfo::Instance().Money()));
  Util::PlayAnimation(Find("ResourceInfo/Panel/Money/Icon"));
  TweenMoneyBar();
}

void CityMain::OnGoldChanged() {
  TweenNumber(m_Gold, kCountSeconds, PlayerInfo::Instance().Gold());
  Util::PlayAnimation(Find("ResourceInfo/Panel/Gold/Icon"));
}

void CityMain::OnRareChanged() {
  TweenNumber(m_Rare, kCountSeconds, PlayerInfo::Instance().Rare());
  Util::PlayAnimation(Find("ResourceInfo/Panel/Rare/Icon"));
}

void CityMain::TweenMoneyBar() {
  const int cap = MoneyCap();
  // A cap of 0 leaves the bar as it is, since there is nothing to divide by.
  if (cap > 0)
    TweenSlider(m_MoneyBar, kCountSeconds, Fraction(PlayerInfo::Instance().Money(), cap));
}

void CityMain::ShowHintTips(int tip, Object parent) {
  const Object bubble = ResourceManager::InstantiateGameObjectFromResource("Prog/HintTips", parent);
  LuaManager::AddComponent<HintTips>(bubble)->Init(tip);
}

void CityMain::OnClickFunction(const FunctionButton& button) {
  // The action holds either a screen key, which is opened directly, or a method, which is called
  // on this screen.
  if (const auto* key = std::get_if<ScreenKey>(&button.action)) {
    GameUI::openUI(*key);
  } else {
    std::invoke(std::get<void (CityMain::*)()>(button.action), this);
  }
}

void CityMain::OnClickMoney() {
  GameUI::openUI(UI_SHOP);
  // OnOpenProp acts on the shop that openUI brings up, so it is put off to a later looper step
  // instead of running within the same click.
  QFGame::MainLooper(1, [] { OnOpenProp_impl(ShopTab::Prop); });
}

void CityMain::OnOpenProp_impl(ShopTab tab) {
  // Every tab other than Prop leads to the recharge page.
  if (tab == ShopTab::Prop) {
    Get<BuildShop>().OnOpenProp();
  } else {
    Get<BuildShop>().OnOpenRecharge();
  }
}

void CityMain::OnClickHead() {
  // The head does nothing during a visit.
  if (!VisitAttribute::Instance().IsVisit) GameUI::openUI(UI_PLAYER_INFO);
}

void CityMain::OnClickNotice() {
  GameUI::openUI(UI_NOTICE);
  NoticeAttribute::UpdateCheckTime();
}

void CityMain::OnClickHeroPath() {
  GameUI::openUI(UI_HEROPATH);
  // The data is requested only while the index is 0, so openings after it has been set send no
  // request.
  if (HeroPathAttribute::Instance().CurIndex == 0) GGameClientMessages::AskHeroPathData_Blocking();
}

void CityMain::OnClickRanking() { GameUI::openUI(UI_RANKING); }

void CityMain::OnClickLegionWar() {
  // The legion's level is tested before the waiting time: at level 2 the prompt names the level
  // even if the wait is still running, and from level 3 on the wait alone decides.
  if (DataLegion::Instance().Level < kLegionWarLevel) {
    ShowPrompt(kLegionTooLowForWar);
  } else if (!LegionWarAttribute::Instance().JoinLegionWarCD.IsOver()) {
    ShowPrompt(kJoinedTooRecently);
  } else {
    GameUI::openUI(UI_LEGIONWAR);
  }
}

void CityMain::OnClickSeekHelp() { Open<SeekHelp>().Init(); }

void CityMain::OnClickVip() {
  GameUI::openUI(UI_VIP);
  if (ChangeAttribute::Instance().IsVipLevel) ChangeAttribute::Instance().OpenVipLevel();
}

void CityMain::OnClickPve() { PveMap::OpenIndex(kHighestChapter); }

void CityMain::OnClickPvp() { World::LoadLevelAsync_lua(World::Scene::PVP); }

}  // namespace drossmere
