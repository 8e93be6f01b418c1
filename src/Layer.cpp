/*
 * Declares the screens in one table and derives two lists from it: the components of the built
 * screens, and the window settings of the screens that have a layout. Small helpers make the rows,
 * so that a row's key, state, window and components are set together. Layer::Table builds the rows
 * once; Registry keeps those marked Built, and UIConfig keeps those that carry a window.
 * Constructing a Layer hands Registry's list to m_Screens and then runs StartUp. A screen is
 * therefore added or changed in the table, and both lists follow from it.
 */
#include "Layer.h"

#include <vector>

#include "Config/StartUp.h"
#include "UI/Airbase/AirBase.h"
#include "UI/Airbase/AirBaseInfo.h"
#include "UI/Anchor/Anchor.h"
#include "UI/Anchor/InjuredInfo.h"
#include "UI/Anchor/Mail.h"
#include "UI/Build/BuildInfo.h"
#include "UI/Build/BuildOper.h"
#include "UI/Build/BuildUpgrade.h"
#include "UI/BuildShop/BuildShop.h"
#include "UI/BuildShop/FirstRecharge.h"
#include "UI/BuildShop/RechargeGift.h"
#include "UI/BuildShop/ShopRecharge.h"
#include "UI/CHAT/Chat.h"
#include "UI/CHAT/ChatInfo.h"
#include "UI/CHAT/ChatMaskList.h"
#include "UI/CHAT/SelectPrivate.h"
#include "UI/CityMainUI/CityMain.h"
#include "UI/CityMainUI/Exit.h"
#include "UI/Equip/EquipIntensify.h"
#include "UI/Equip/EquipSplit.h"
#include "UI/FIGHTING_MAINUI/FastFightingResult.h"
#include "UI/FIGHTING_MAINUI/FightMainCommon.h"
#include "UI/FIGHTING_MAINUI/FightResult.h"
#include "UI/FIGHTING_MAINUI/FormationSave.h"
#include "UI/Factory/CorpsInfo.h"
#include "UI/Factory/Corpsfk.h"
#include "UI/Factory/Factory.h"
#include "UI/Guide/Guide.h"
#include "UI/Hero/Hero.h"
#include "UI/Hero/HeroAttr.h"
#include "UI/Hero/HeroRecruit.h"
#include "UI/Hero/HeroUpgrade.h"
#include "UI/Hero/HeroUpgradeInfo.h"
#include "UI/Hero/SelHero.h"
#include "UI/HeroPath/HeroPath.h"
#include "UI/HeroPath/HeroPathCorps.h"
#include "UI/HeroPath/HeroPathInfo.h"
#include "UI/HeroPath/HeroPathList.h"
#include "UI/HeroPath/HeroPathReward.h"
#include "UI/HeroPath/HeroPathRewardItem.h"
#include "UI/Institute/CorpsAdvance.h"
#include "UI/Institute/Institute.h"
#include "UI/Institute/InstituteTips.h"
#include "UI/ItemBag/ItemBag.h"
#include "UI/Legion/Assist/CorpsAssist.h"
#include "UI/Legion/Assist/LegionAssist.h"
#include "UI/Legion/Assist/MoneyAssist.h"
#include "UI/Legion/Boss/LegionBoss.h"
#include "UI/Legion/Boss/LegionBossDonate.h"
#include "UI/Legion/Boss/LegionBossRewardTips.h"
#include "UI/Legion/Join/AddLegion.h"
#include "UI/Legion/Join/CreateLegion.h"
#include "UI/Legion/JoinCheck/InviteMail.h"
#include "UI/Legion/JoinCheck/LegionCheck.h"
#include "UI/Legion/JoinCheck/LegionInvite.h"
#include "UI/Legion/JoinCheck/NoticeInvite.h"
#include "UI/Legion/LegionInfo.h"
#include "UI/Legion/LegionLimits.h"
#include "UI/Legion/LegionMail.h"
#include "UI/Legion/LegionUI.h"
#include "UI/Legion/MemberList/LegionPeoples.h"
#include "UI/Legion/War/DeclareWar.h"
#include "UI/Legion/War/LegionWar.h"
#include "UI/Legion/War/LegionWarAttr.h"
#include "UI/Legion/War/LegionWarBuild.h"
#include "UI/Legion/War/LegionWarBuildUpgrade.h"
#include "UI/Legion/War/LegionWarReport.h"
#include "UI/Legion/War/LegionWarShop.h"
#include "UI/Legion/Welfare/LegionWelfare.h"
#include "UI/LoginScene/CreatePlayer.h"
#include "UI/LoginScene/Login.h"
#include "UI/LoginScene/LoginUI.h"
#include "UI/LoginScene/RegisterUI.h"
#include "UI/LoginScene/Story.h"
#include "UI/LuckyDraw/LuckyDrawAnim.h"
#include "UI/LuckyDraw/LuckyDrawInfo.h"
#include "UI/Medal/MedalInfo.h"
#include "UI/Medal/MedalOpen.h"
#include "UI/Medal/MedalUI.h"
#include "UI/Notice/Notice.h"
#include "UI/PlayerCard/Bug.h"
#include "UI/PlayerCard/GrowGuide.h"
#include "UI/PlayerCard/LanguagesUI.h"
#include "UI/PlayerCard/PlayerInfoUI.h"
#include "UI/PlayerCard/SettingUI.h"
#include "UI/Popups/Information.h"
#include "UI/Popups/LevelUp.h"
#include "UI/PveMap/BattleSel.h"
#include "UI/PveMap/CoprsTips.h"
#include "UI/PveMap/InstanceInfo.h"
#include "UI/PveMap/PveAward.h"
#include "UI/PveMap/PveMap.h"
#include "UI/PveMap/Wanted.h"
#include "UI/Pvp/NewPvp.h"
#include "UI/Pvp/NewPvpPlayerInfo.h"
#include "UI/Pvp/OutFire.h"
#include "UI/Pvp/Pvp.h"
#include "UI/Pvp/PvpPlayerInfo.h"
#include "UI/Pvp/PvpRes.h"
#include "UI/Pvp/RankDescribe.h"
#include "UI/Ranking/RankHeroInfo.h"
#include "UI/Ranking/RankLegion.h"
#include "UI/Ranking/Ranking.h"
#include "UI/Ranking/RankingPanel.h"
#include "UI/RankingOld/RankingOld.h"
#include "UI/Reward/LoginRewardInfo.h"
#include "UI/Reward/LuckyReadMe.h"
#include "UI/Reward/Reward.h"
#include "UI/Reward/Reward_Level.h"
#include "UI/Reward/Reward_Login.h"
#include "UI/Reward/Reward_Recommend.h"
#include "UI/Reward/Reward_Time.h"
#include "UI/Reward/SecretBox.h"
#include "UI/Reward/TimeResult.h"
#include "UI/Reward/TimeResultTen.h"
#include "UI/SeekHelp/SeekHelp.h"
#include "UI/SeekHelp/SeekHelp_Corps.h"
#include "UI/SeekHelp/SeekHelp_Money.h"
#include "UI/Tech/Tech.h"
#include "UI/Tech/TechTips.h"
#include "UI/Tips/BuildTips.h"
#include "UI/Tips/EquipTips.h"
#include "UI/Tips/ItemTips.h"
#include "UI/UI_ACTIVITY/Activity.h"
#include "UI/UI_ACTIVITY/ActivityZhuanpan.h"
#include "UI/UI_ACTIVITY/Zhuanpan.h"
#include "UI/UI_CHANGE/Change.h"
#include "UI/UI_MONEY_BOX/MoneyBox.h"
#include "UI/UI_TASK/Task.h"
#include "UI/UI_VIP/Vip.h"

namespace drossmere {

namespace {

/// On a backdrop, a tap on which closes it.
constexpr WindowConfig Window(std::string_view layout) { return {.Resource = layout}; }

/// On a backdrop, and left only through its own controls.
constexpr WindowConfig Fixed(std::string_view layout) {
  // Fields that are not named here keep the defaults of WindowConfig, so this differs from Window
  // in CannotClose alone. Designated initialisers have to follow the order in which the struct
  // declares its fields. A screen that uses this needs a control of its own that closes it,
  // because a tap on the backdrop will not.
  return {.Resource = layout, .CannotClose = true};
}

/// Without a backdrop: what lies below stays usable.
constexpr WindowConfig Bare(std::string_view layout) {
  // Both settings are changed together: ShowEffect goes to 0 and BlackBack to false. The hub, the
  // battle screen and the tutorial use this form, since a backdrop there would cover what the
  // player still has to see or touch.
  return {.Resource = layout, .ShowEffect = 0, .BlackBack = false};
}

/// On a backdrop, with the hub kept still behind it.
constexpr WindowConfig Still(std::string_view layout) {
  // Differs from Window in CanMainAnim alone, so the backdrop and the closing tap stay as they are
  // there. The two invitation windows and the boss donation window use it.
  return {.Resource = layout, .CanMainAnim = false};
}

// Stamps the key into a window. The four layout helpers above leave the key unset, so a row that
// skipped this step would put a window without its own key into UIConfig. The window is taken by
// value, which means that the caller's object is not changed.
WindowConfig Keyed(ScreenKey key, WindowConfig window) {
  window.key = key;
  return window;
}

/// A built screen: its window and the components bound to its root, in order.
template <class... Components>
ScreenLine Screen(ScreenKey key, WindowConfig window) {
  // The key goes into both the row and its window, so the two cannot differ. The pack expands to
  // one entry per component in the order written: Screen<EquipIntensify, EquipSplit> gives two
  // entries, EquipIntensify first. Only the address of each ShareComponent instance is taken here,
  // so building the table creates no component. Screen<> is valid too and gives an empty list; its
  // state is still Built, so UI_BUILDCREATE appears in Registry, while a LayoutOnly row with an
  // equally empty list does not.
  return {key, ScreenState::Built, Keyed(key, window), {{&ShareComponent<Components>}...}};
}

/// A built screen whose list names a component that does not exist.
ScreenLine Misnamed(ScreenKey key, WindowConfig window, std::string_view component) {
  // The single entry carries a name in place of a ShareComponent address. The state is Built, so
  // Registry lists the row like any other built screen, and code that walks the components has to
  // allow for an entry of this form.
  return {key, ScreenState::Built, Keyed(key, window), {{.missingName = component}}};
}

/// A window of its layout alone, with no list.
ScreenLine LayoutOnly(ScreenKey key, WindowConfig window) {
  // The state keeps this row out of Registry, while its window still reaches UIConfig. Use it for
  // a layout that needs no component from this table, such as the rule page UI_HEROPATHRULE. Once
  // such a screen gets a component, its row has to change to Screen, or the component will not be
  // listed.
  return {key, ScreenState::LayoutOnly, Keyed(key, window), {}};
}

/// A screen still to be built, without a window yet.
ScreenLine Planned(ScreenKey key) { return {key, ScreenState::Planned, std::nullopt, {}}; }

/// A screen still to be built, whose stand-in layout opens meanwhile.
ScreenLine Planned(ScreenKey key, WindowConfig standIn) {
  // For the two lists this behaves like LayoutOnly: the window reaches UIConfig, and Registry
  // leaves the row out. The state alone tells the two apart. The overload without a window stores
  // an empty optional, so its row reaches neither list; UI_LEGION_STAR_TIPS is such a row.
  return {key, ScreenState::Planned, Keyed(key, standIn), {}};
}

}  // namespace

// Member initialisers run before the constructor body, so m_Screens has received the list by the
// time StartUp runs. The call to Registry also builds the table if nothing has asked for it yet.
// Moving StartUp ahead of the list, for example into an earlier member's initialiser, would undo
// that order.
Layer::Layer() : m_Screens(Registry()) { StartUp(); }

// The one source for Registry and UIConfig. It needs no Layer object, which is why UIConfig can be
// called before a Layer exists. Row order matters, because both lists keep it. To add a screen,
// pick the helper that fits its state and the layout helper that fits its backdrop, and put the
// row in its group below the leading rows, whose places are fixed.
std::span<const ScreenLine> Layer::Table() {
  // Built on the first call and kept until the program ends. Being local to the function, it does
  // not depend on the order in which globals of different source files are initialised. Nothing in
  // a row may call Registry or UIConfig: they call Table, and entering this initialiser again
  // while it runs is undefined behaviour. The vector copies its rows out of the initialiser list,
  // so ScreenLine has to stay copyable.
  static const std::vector<ScreenLine> kLines{
      // The window configuration begins with these, in this order.
      Screen<LegionBossRewardTips>(UI_LEGIONBOSSREWARDTIPS,
                                   Window("Prog/Legion/LegionBossRewardTips")),
      LayoutOnly(UI_LEGIONINFOTEXT, Window("Prog/Legion/LegionInfoText")),
      Screen<AirBaseInfo>(UI_AIRBASEINFO, Window("Prog/Airbase/AirbaseInfo")),
      LayoutOnly(UI_LEGIONBOSSINFO, Window("Prog/Legion/Boss/LegionBossInfo")),
      Planned(UI_LEGIONTECHINFO, Window("Prog/Legion/LegionTechInfo")),
      Screen<RechargeGift>(UI_RECHARGEGIFT, Window("Prog/ShopUI/RechargeGift")),
      Screen<ShopRecharge>(UI_SHOPRECHARGE, Window("Prog/ShopUI/ShopRecharge")),
      Screen<NoticeInvite>(UI_NOTICEINVITE, Still("Prog/Legion/NoticeInvite")),
      Screen<InviteMail>(UI_INVITEMAIL, Still("Prog/Legion/InviteMail")),
      Screen<LegionBossDonate>(UI_LEGIONBOSSDONATE, Still("Prog/Legion/Boss/LegionBossDonate")),

      // The login scene and the hub
      Screen<Login>(LOGIN, Bare("Prog/LoginScene/Login")),
      Screen<LoginUI>(LOGINUI, Window("Prog/LoginScene/LoginUI")),
      Screen<RegisterUI>(REGISTERUI, Window("Prog/LoginScene/RegisterUI")),
      Screen<CreatePlayer>(CREATE_PLAYER, Fixed("Prog/LoginScene/CreatePlayer")),
      Screen<Story>(UI_STORY, Fixed("Prog/LoginScene/Story")),
      Screen<CityMain>(CITY_MAIN, Bare("Prog/CityMainUI/CityMain")),
      Screen<Exit>(UI_EXIT, Window("Prog/CityMainUI/Exit")),

      // Tips
      Screen<BuildTips>(UI_BUILDTIPS, Window("Prog/Tips/BuildTips")),
      Screen<EquipTips>(UI_EQUIPTIPS, Window("Prog/Tips/EquipTips")),
      Screen<ItemTips>(UI_ITEMTIPS, Window("Prog/Tips/ItemTips")),

      // The tutorial, popups and the player card
      Screen<Guide>(UI_GUIDE, Bare("Prog/Guide/Guide")),
      Screen<LevelUp>(UI_LEVEL_UP, Window("Prog/Popups/LevelUp")),
      Screen<Information>(UI_INFORMATION, Window("Prog/Popups/Information")),
      Screen<PlayerInfoUI>(UI_PLAYER_INFO, Window("Prog/PlayerCard/PlayerInfoUI")),
      Screen<SettingUI>(UI_SETTING, Window("Prog/PlayerCard/SettingUI")),
      Screen<LanguagesUI>(UI_LANGUAGES, Window("Prog/PlayerCard/LanguagesUI")),
      Screen<Bug>(UI_BUG, Window("Prog/PlayerCard/Bug")),
      Screen<GrowGuide>(UI_GROWGUIDE, Window("Prog/PlayerCard/GrowGuide")),

      // Buildings
      Screen<>(UI_BUILDCREATE, Window("Prog/Build/BuildCreate")),
      Screen<BuildOper>(UI_WORKING, Bare("Prog/Build/BuildOper")),
      Screen<BuildUpgrade>(UI_UPGRADE, Window("Prog/Build/BuildUpgrade")),
      Screen<BuildInfo>(UI_BUILDINFO, Fixed("Prog/Build/BuildInfo")),

      // The shop
      Screen<BuildShop>(UI_SHOP, Window("Prog/ShopUI/BuildShop")),

      // Troops
      Screen<Factory>(UI_NEWFACTORY, Window("Prog/Factory/Factory")),
      Screen<CorpsInfo>(UI_CORPSINFO, Window("Prog/Factory/CorpsInfo")),
      Screen<Corpsfk>(UI_CORPSFK, Window("Prog/Factory/Corpsfk")),
      Screen<Institute>(UI_INSTITUTE, Window("Prog/Institute/Institute")),
      Screen<InstituteTips>(UI_INSTITUTE_ITMEINFO, Window("Prog/Institute/InstituteTips")),
      Screen<CorpsAdvance>(UI_CORPSADVANCE, Window("Prog/Institute/CorpsAdvance")),

      // Techs and planes
      Screen<Tech>(UI_TECH, Window("Prog/Tech/Tech")),
      Screen<TechTips>(UI_TECH_TIPS, Window("Prog/Tech/TechTips")),
      Screen<AirBase>(UI_AIRBASE, Window("Prog/Airbase/AirBase")),

      // Battles
      Screen<FightMainCommon>(FIGHTING_MAINUI, Bare("Prog/FIGHTING_MAINUI/FightMain")),
      Misnamed(FIGHTING_VIDEO_MAINUI, Window("Prog/FIGHTING_MAINUI/FightVideo"),
               "FIGHTING_MAINUI_VIDEO"),
      Screen<FightResult>(FIGHTING_FIGHTRESULT, Fixed("Prog/FIGHTING_MAINUI/FightResult")),
      Screen<FastFightingResult>(UI_FASTFIGHTING_RESULT,
                                 Fixed("Prog/FIGHTING_MAINUI/FastFightingResult")),
      Screen<FormationSave>(UI_FORMATIONSAVE, Window("Prog/FIGHTING_MAINUI/FormationSave")),

      // The campaign
      Screen<PveMap>(UI_PVEMAP, Fixed("Prog/PveMap/PveMap")),
      Screen<PveAward>(UI_PVEAWARD, Window("Prog/PveMap/PveAward")),
      Screen<InstanceInfo>(UI_INSTANCE_INFO, Bare("Prog/PveMap/InstanceInfo")),
      Screen<Wanted>(UI_WANTED, Window("Prog/PveMap/Wanted")),
      Screen<CoprsTips>(UI_COPYSTIPS, Bare("Prog/PveMap/CoprsTips")),
      Screen<BattleSel>(UI_BATTLESEL, Window("Prog/PveMap/BattleSel")),

      // The hero ladder
      Screen<HeroPath>(UI_HEROPATH, Window("Prog/HeroPath/HeroPath")),
      Screen<HeroPathCorps>(UI_HEROPATHCORPS, Window("Prog/HeroPath/HeroPathCorps")),
      Screen<HeroPathInfo>(UI_HEROPATHINFO, Window("Prog/HeroPath/HeroPathInfo")),
      Screen<HeroPathList>(UI_HEROPATHLIST, Window("Prog/HeroPath/HeroPathList")),
      Screen<HeroPathReward>(UI_HEROPATHREWARD, Window("Prog/HeroPath/HeroPathReward")),
      Screen<HeroPathRewardItem>(UI_HEROPATHREWARD_ITEM,
                                 Window("Prog/HeroPath/HeroPathRewardItem")),
      LayoutOnly(UI_HEROPATHRULE, Window("Prog/HeroPath/HeroPathRule")),

      // Raids
      Screen<NewPvp>(UI_NEWPVP, Bare("Prog/Pvp/NewPvp")),
      Screen<NewPvpPlayerInfo>(UI_NEWPVP_PLAYER_INFO, Window("Prog/Pvp/NewPvpPlayerInfo")),
      Screen<PvpRes>(UI_PVPRES, Window("Prog/Pvp/PvpRes")),
      Screen<OutFire>(UI_OUTFIRE, Window("Prog/Pvp/OutFire")),
      Screen<PvpPlayerInfo>(UI_PVP_PLAYER_INFO, Window("Prog/Pvp/PvpPlayerInfo")),
      Screen<RankDescribe>(UI_RANKDESCRIBE, Window("Prog/Pvp/RankDescribe")),
      Screen<Pvp>(UI_PVP, Window("Prog/Pvp/Pvp")),

      // Heroes and gear
      Screen<Hero>(UI_HERO, Window("Prog/Hero/Hero")),
      Screen<HeroAttr>(UI_HEROATTR, Window("Prog/Hero/HeroAttr")),
      Screen<HeroUpgrade, HeroRecruit>(UI_HEROUPGRADE, Window("Prog/Hero/HeroUpgrade")),
      Screen<HeroUpgradeInfo>(UI_HEROUPGRADEINFO, Fixed("Prog/Hero/HeroUpgradeInfo")),
      LayoutOnly(UI_UPLVINFO, Window("Prog/Hero/UpLvInfo")),
      LayoutOnly(UI_UPSTARINFO, Window("Prog/Hero/UpStarInfo")),
      Screen<SelHero>(UI_SELHERO, Fixed("Prog/Hero/SelHero")),
      Screen<EquipIntensify, EquipSplit>(UI_EQUIPINTENSIFY, Window("Prog/Equip/EquipIntensify")),
      Screen<MedalUI>(UI_MEDAL, Window("Prog/Medal/MedalUI")),
      Screen<MedalInfo>(UI_MEDALINFO, Fixed("Prog/Medal/MedalInfo")),
      Screen<MedalOpen>(UI_MEDALOPEN, Window("Prog/Medal/MedalOpen")),
      LayoutOnly(UI_MEDALEXPLAIN, Window("Prog/Medal/MedalExplain")),
      LayoutOnly(UI_LUCKYDRAW, Window("Prog/LuckyDraw/LuckyDraw")),
      Screen<LuckyDrawAnim>(UI_LUCKYDRAWANIM, Fixed("Prog/LuckyDraw/LuckyDrawAnim")),
      Screen<LuckyDrawInfo>(UI_LUCKYDRAW_INFO, Window("Prog/LuckyDraw/LuckyDrawInfo")),
      Screen<ItemBag>(UI_ITEMBAG, Window("Prog/ItemBag/ItemBag")),

      // Mail, chat, notices and rankings
      Screen<Anchor>(UI_ANCHOR, Window("Prog/Anchor/Anchor")),
      Screen<Mail>(UI_MAIL, Window("Prog/Anchor/Mail")),
      Screen<InjuredInfo>(UI_INJURED, Window("Prog/Anchor/InjuredInfo")),
      Screen<Chat>(UI_CHAT, Window("Prog/CHAT/Chat")),
      Screen<ChatInfo>(UI_CHATINFO, Window("Prog/CHAT/ChatInfo")),
      Screen<ChatMaskList>(UI_CHAT_MASK_LIST, Window("Prog/CHAT/ChatMaskList")),
      Screen<SelectPrivate>(UI_SELECT_PAIRVATE, Window("Prog/CHAT/SelectPrivate")),
      Screen<Notice>(UI_NOTICE, Window("Prog/Notice/Notice")),
      Screen<Ranking, RankingPlay, RankingLegion, RankingHero, RankingOverall>(
          UI_RANKING, Window("Prog/Ranking/Ranking")),
      Screen<RankLegion>(UI_RANKLEGION, Window("Prog/Ranking/RankLegion")),
      Screen<RankHeroInfo>(UI_RANKHEROINFO, Window("Prog/Ranking/RankHeroInfo")),
      Screen<RankingOld, RankingOldPlay, RankingOldLegion, RankingOldHero>(
          UI_OLD_RANKING, Window("Prog/RankingOld/RankingOld")),

      // The legion
      Screen<LegionUI, LegionInfo, LegionPeoples>(UI_LEGIONUI, Window("Prog/Legion/LegionUI")),
      Screen<LegionLimits>(UI_LEGIONLIMITS, Window("Prog/Legion/LegionLimits")),
      Screen<AddLegion>(UI_ADDLEGION, Window("Prog/Legion/AddLegion")),
      Screen<CreateLegion>(UI_CREATELEGION, Window("Prog/Legion/CreateLegion")),
      Screen<LegionCheck, LegionInvite>(UI_LEGIONCHECK, Window("Prog/Legion/LegionCheck")),
      Screen<LegionMail>(UI_LEGIONMAIL, Window("Prog/Legion/LegionMail")),
      Planned(UI_LEGION_STAR_TIPS),
      Screen<LegionWelfare>(UI_LEGIONWELFARE, Window("Prog/Legion/Welfare/LegionWelfare")),
      Screen<LegionBoss>(UI_LEGIONBOSS, Window("Prog/Legion/Boss/LegionBoss")),
      Screen<LegionAssist>(UI_LEGIONASSIST, Window("Prog/Legion/Assist/LegionAssist")),
      Screen<MoneyAssist>(UI_MONEYASSIST, Window("Prog/Legion/Assist/MoneyAssist")),
      Screen<CorpsAssist>(UI_CORPSASSIST, Window("Prog/Legion/Assist/CorpsAssist")),
      Screen<SeekHelp, SeekHelp_Money, SeekHelp_Corps>(UI_SEEKHELP, Window("Prog/Legion/SeekHelp")),
      Screen<LegionWar>(UI_LEGIONWAR, Window("Prog/Legion/War/LegionWar")),
      Screen<DeclareWar>(UI_DECLAREWAR, Window("Prog/Legion/War/DeclareWar")),
      Screen<LegionWarBuild>(UI_DECLAREWARBUILD, Window("Prog/Legion/War/LegionWarBuild")),
      Screen<LegionWarBuildUpgrade>(UI_DECLAREWARBUILD_UPGRADE,
                                    Window("Prog/Legion/War/LegionWarBuildUpgrade")),
      Screen<LegionWarAttr>(UI_LEGIONWARATTR, Window("Prog/Legion/War/LegionWarAttr")),
      Screen<LegionWarReport>(UI_LEGIONWARREPORT, Window("Prog/Legion/War/LegionWarReport")),
      Screen<LegionWarShop>(UI_LEGIONWARSHOP, Window("Prog/Legion/War/LegionWarShop")),
      LayoutOnly(UI_LEGIONWAR_INFO, Window("Prog/Legion/War/LegionWarInfo")),

      // Rewards and purchases
      Screen<Task>(UI_TASK, Window("Prog/UI_TASK/Task")),
      Screen<Reward, Reward_Login, Reward_Level, Reward_Time, Reward_Recommend>(
          UI_REWARD, Window("Prog/Reward/Reward")),
      Screen<LoginRewardInfo>(UI_LOGINREWARDINFO, Window("Prog/Reward/LoginRewardInfo")),
      Screen<RecommendReadMe>(UI_RECOMMENDREADME, Window("Prog/Reward/RecommendReadMe")),
      Screen<Reward_Recommend_Box_Show>(UI_REWARD_RECOMMEND_BOX_SHOW,
                                        Window("Prog/Reward/Reward_Recommend_Box_Show")),
      Screen<SecretBox>(UI_SECRET_BOX, Window("Prog/Reward/SecretBox")),
      Screen<LuckyReadMe>(UI_LUCKYREADME, Window("Prog/Reward/LuckyReadMe")),
      Screen<TimeResult>(UI_TIME_RESULT, Window("Prog/Reward/TimeResult")),
      Screen<TimeResultTen>(UI_TIME_RESULT_TEN, Window("Prog/Reward/TimeResultTen")),
      Screen<Activity>(UI_ACTIVITY, Window("Prog/UI_ACTIVITY/Activity")),
      Screen<Change>(UI_CHANGE, Window("Prog/UI_CHANGE/Change")),
      Screen<Zhuanpan>(UI_ZHUANPAN, Fixed("Prog/UI_ACTIVITY/Zhuanpan")),
      Screen<ActivityZhuanpan>(UI_ACTIVITY_ZHUANPAN, Fixed("Prog/UI_ACTIVITY/ActivityZhuanpan")),
      Screen<FirstRecharge>(UI_FIRSTRECHARGE, Window("Prog/ShopUI/FirstRecharge")),
      Screen<MoneyBox>(UI_MONEY_BOX, Window("Prog/UI_MONEY_BOX/MoneyBox")),
      Screen<Vip>(UI_VIP, Window("Prog/UI_VIP/Vip")),
      Screen<VipBuy>(UI_VIP_BUY, Window("Prog/UI_VIP/VipBuy")),
  };
  // The span only refers to the vector. That is sound because the vector is static and const: it
  // outlives the callers and never reallocates.
  return kLines;
}

// Lists the built screens with their components, in table order. Its positions do not match those
// of UIConfig, since the two filters drop different rows. From the first six rows it keeps
// UI_LEGIONBOSSREWARDTIPS, UI_AIRBASEINFO and UI_RECHARGEGIFT, while UIConfig keeps all six. Match
// entries of the two lists by key, not by index.
std::span<const RegistryList> Layer::Registry() {
  // The lambda runs once, on the first call, and lets the finished list be const. Later calls
  // return the same list without filtering again.
  static const std::vector<RegistryList> kLists = [] {
    std::vector<RegistryList> lists;
    for (const ScreenLine& line : Table()) {
      // The state decides, not the component list. A test for an empty list would wrongly drop
      // UI_BUILDCREATE, which is built but binds no component.
      if (line.state == ScreenState::Built) lists.push_back({line.key, line.components});
    }
    return lists;
  }();
  // The span stays valid for the rest of the program, so a caller may keep it without copying the
  // list.
  return kLists;
}

// Defined beside the table because it is a second view of the same rows; a separate list of
// windows could fall out of step with the keys. Like Registry, it filters once and then returns
// the stored result. The leading rows of the table come out first, in their order.
std::span<const WindowConfig> UIConfig() {
  static const std::vector<WindowConfig> kWindows = [] {
    std::vector<WindowConfig> windows;
    for (const ScreenLine& line : Layer::Table()) {
      // The state is not looked at: built, layout-only and planned screens all count as long as
      // they have a window. The test also guards the dereference, since reading an empty optional
      // is undefined behaviour. The window is copied, with the key that Keyed put into it.
      if (line.window) windows.push_back(*line.window);
    }
    return windows;
  }();
  // Refers to the static list above, so the result is a read-only view. A change to a window's
  // settings belongs in its table row.
  return kWindows;
}

}  // namespace drossmere
