/*
 * Lists the layer's windows: for each key the layout to load and how the window behaves. Three
 * helpers build most of the rows: `Window` for one that a tap on the backdrop closes, `Fixed` for
 * one that has to be left through its own controls, and `Bare` for one without a backdrop. Rows
 * that need another setting are written out in full. The table is built at compile time and handed
 * out as a view by `UIConfig()`, so nothing has to run before it is read and nothing can change it
 * later.
 */
#include "Config/UIConfig.h"

#include "Config/ScreenKeys.h"

namespace drossmere {
namespace {

/// On a backdrop, a tap on which closes it.
constexpr WindowConfig Window(ScreenKey key, std::string_view layout) {
  // Names just the key and the layout; the other fields keep the defaults of `WindowConfig`.
  // Changing a default there therefore changes every row made here, and the fields that the other
  // two helpers leave out.
  return {.key = key, .Resource = layout};
}

/// On a backdrop, and left only through its own controls.
constexpr WindowConfig Fixed(ScreenKey key, std::string_view layout) {
  // Differs from `Window` in `CannotClose` alone, so the backdrop stays. A screen listed with it
  // needs a control that closes it, or the player cannot leave it.
  return {.key = key, .Resource = layout, .CannotClose = true};
}

/// Without a backdrop: what lies below stays usable.
constexpr WindowConfig Bare(ScreenKey key, std::string_view layout) {
  // Turns off both the effect and the black backdrop. `CITY_MAIN`, for example, becomes its key,
  // its CityMain layout, a `ShowEffect` of 0 and a `BlackBack` of false. Designated initializers
  // have to follow the order in which `WindowConfig` declares its fields.
  return {.key = key, .Resource = layout, .ShowEffect = 0, .BlackBack = false};
}

// Each key has one row here, and nothing in the table checks that, so look for the key before
// adding one. The array takes its size from its rows. The helpers and the keys must stay
// constexpr, or the table no longer compiles.
constexpr WindowConfig kWindows[]{
    // This first group mixes legion, airbase and shop windows, so look here too when a key is not
    // under its heading below. Its last three rows are written out because they turn `CanMainAnim`
    // off, which no helper does; otherwise they equal rows made by `Window`.
    Window(UI_LEGIONBOSSREWARDTIPS, "Prog/Legion/LegionBossRewardTips"),
    Window(UI_LEGIONINFOTEXT, "Prog/Legion/LegionInfoText"),
    Window(UI_AIRBASEINFO, "Prog/Airbase/AirbaseInfo"),
    Window(UI_LEGIONBOSSINFO, "Prog/Legion/Boss/LegionBossInfo"),
    Window(UI_LEGIONTECHINFO, "Prog/Legion/LegionTechInfo"),
    Window(UI_RECHARGEGIFT, "Prog/ShopUI/RechargeGift"),
    Window(UI_SHOPRECHARGE, "Prog/ShopUI/ShopRecharge"),
    {.key = UI_NOTICEINVITE, .Resource = "Prog/Legion/NoticeInvite", .CanMainAnim = false},
    {.key = UI_INVITEMAIL, .Resource = "Prog/Legion/InviteMail", .CanMainAnim = false},
    {.key = UI_LEGIONBOSSDONATE,
     .Resource = "Prog/Legion/Boss/LegionBossDonate",
     .CanMainAnim = false},

    // The login scene and the hub
    Bare(LOGIN, "Prog/LoginScene/Login"),
    Window(LOGINUI, "Prog/LoginScene/LoginUI"),
    Window(REGISTERUI, "Prog/LoginScene/RegisterUI"),
    Fixed(CREATE_PLAYER, "Prog/LoginScene/CreatePlayer"),
    Fixed(UI_STORY, "Prog/LoginScene/Story"),
    Bare(CITY_MAIN, "Prog/CityMainUI/CityMain"),
    Window(UI_EXIT, "Prog/CityMainUI/Exit"),

    // Tips
    Window(UI_BUILDTIPS, "Prog/Tips/BuildTips"),
    Window(UI_EQUIPTIPS, "Prog/Tips/EquipTips"),
    Window(UI_ITEMTIPS, "Prog/Tips/ItemTips"),

    // The tutorial, popups and the player card
    Bare(UI_GUIDE, "Prog/Guide/Guide"),
    Window(UI_LEVEL_UP, "Prog/Popups/LevelUp"),
    Window(UI_INFORMATION, "Prog/Popups/Information"),
    Window(UI_PLAYER_INFO, "Prog/PlayerCard/PlayerInfoUI"),
    Window(UI_SETTING, "Prog/PlayerCard/SettingUI"),
    Window(UI_LANGUAGES, "Prog/PlayerCard/LanguagesUI"),
    Window(UI_BUG, "Prog/PlayerCard/Bug"),
    Window(UI_GROWGUIDE, "Prog/PlayerCard/GrowGuide"),

    // Buildings
    Window(UI_BUILDCREATE, "Prog/Build/BuildCreate"),
    Bare(UI_WORKING, "Prog/Build/BuildOper"),
    Window(UI_UPGRADE, "Prog/Build/BuildUpgrade"),
    Fixed(UI_BUILDINFO, "Prog/Build/BuildInfo"),

    // The shop
    Window(UI_SHOP, "Prog/ShopUI/BuildShop"),

    // Troops
    Window(UI_NEWFACTORY, "Prog/Factory/Factory"),
    Window(UI_CORPSINFO, "Prog/Factory/CorpsInfo"),
    Window(UI_CORPSFK, "Prog/Factory/Corpsfk"),
    Window(UI_INSTITUTE, "Prog/Institute/Institute"),
    Window(UI_INSTITUTE_ITMEINFO, "Prog/Institute/InstituteTips"),
    Window(UI_CORPSADVANCE, "Prog/Institute/CorpsAdvance"),

    // Techs and planes
    Window(UI_TECH, "Prog/Tech/Tech"),
    Window(UI_TECH_TIPS, "Prog/Tech/TechTips"),
    Window(UI_AIRBASE, "Prog/Airbase/AirBase"),

    // Battles
    Bare(FIGHTING_MAINUI, "Prog/Fighting/FightMain"),
    Window(FIGHTING_VIDEO_MAINUI, "Prog/Fighting/FightVideo"),
    Fixed(FIGHTING_FIGHTRESULT, "Prog/Fighting/FightResult"),
    Fixed(UI_FASTFIGHTING_RESULT, "Prog/Fighting/FastFightingResult"),
    Window(UI_FORMATIONSAVE, "Prog/Fighting/FormationSave"),

    // The campaign
    Fixed(UI_PVEMAP, "Prog/PveMap/PveMap"),
    Window(UI_PVEAWARD, "Prog/PveMap/PveAward"),
    Bare(UI_INSTANCE_INFO, "Prog/PveMap/InstanceInfo"),
    Window(UI_WANTED, "Prog/PveMap/Wanted"),
    Bare(UI_COPYSTIPS, "Prog/PveMap/CoprsTips"),
    Window(UI_BATTLESEL, "Prog/PveMap/BattleSel"),

    // The hero ladder
    Window(UI_HEROPATH, "Prog/HeroPath/HeroPath"),
    Window(UI_HEROPATHCORPS, "Prog/HeroPath/HeroPathCorps"),
    Window(UI_HEROPATHINFO, "Prog/HeroPath/HeroPathInfo"),
    Window(UI_HEROPATHLIST, "Prog/HeroPath/HeroPathList"),
    Window(UI_HEROPATHREWARD, "Prog/HeroPath/HeroPathReward"),
    Window(UI_HEROPATHREWARD_ITEM, "Prog/HeroPath/HeroPathRewardItem"),
    Window(UI_HEROPATHRULE, "Prog/HeroPath/HeroPathRule"),

    // Raids
    Bare(UI_NEWPVP, "Prog/Pvp/NewPvp"),
    Window(UI_NEWPVP_PLAYER_INFO, "Prog/Pvp/NewPvpPlayerInfo"),
    Window(UI_PVPRES, "Prog/Pvp/PvpRes"),
    Window(UI_OUTFIRE, "Prog/Pvp/OutFire"),
    Window(UI_PVP_PLAYER_INFO, "Prog/Pvp/PvpPlayerInfo"),
    Window(UI_RANKDESCRIBE, "Prog/Pvp/RankDescribe"),
    Window(UI_PVP, "Prog/Pvp/Pvp"),

    // Heroes and gear
    Window(UI_HERO, "Prog/Hero/Hero"),
    Window(UI_ITEMBAG, "Prog/ItemBag/ItemBag"),
    Window(UI_MEDAL, "Prog/Medal/MedalUI"),
    Window(UI_LUCKYDRAW, "Prog/LuckyDraw/LuckyDraw"),
    Fixed(UI_LUCKYDRAWANIM, "Prog/LuckyDraw/LuckyDrawAnim"),
    Window(UI_LUCKYDRAW_INFO, "Prog/LuckyDraw/LuckyDrawInfo"),

    // Mail, chat and rankings
    Window(UI_ANCHOR, "Prog/Social/Anchor"),
    Window(UI_CHAT, "Prog/Social/Chat"),
    Window(UI_NOTICE, "Prog/Social/Notice"),
    Window(UI_RANKING, "Prog/Social/Ranking"),
    Window(UI_RANKHEROINFO, "Prog/Social/RankHeroInfo"),

    // The legion
    Window(UI_LEGIONUI, "Prog/Legion/LegionUI"),
    Window(UI_ADDLEGION, "Prog/Legion/AddLegion"),
    Window(UI_SEEKHELP, "Prog/Legion/SeekHelp"),
    Window(UI_LEGIONWAR, "Prog/Legion/War/LegionWar"),
    Window(UI_LEGIONWARSHOP, "Prog/Legion/War/LegionWarShop"),

    // Rewards and purchases
    Window(UI_REWARD, "Prog/Reward/Reward"),
    Window(UI_LOGINREWARDINFO, "Prog/Reward/LoginRewardInfo"),
    Window(UI_RECOMMENDREADME, "Prog/Reward/RecommendReadMe"),
    Window(UI_REWARD_RECOMMEND_BOX_SHOW, "Prog/Reward/Reward_Recommend_Box_Show"),
    Window(UI_MONEY_BOX, "Prog/Reward/MoneyBox"),
    Window(UI_VIP, "Prog/Reward/Vip"),
    Window(UI_TASK, "Prog/Reward/Task"),
    Window(UI_ACTIVITY, "Prog/Reward/Activity"),
    Window(UI_CHANGE, "Prog/Reward/Change"),
    Fixed(UI_ZHUANPAN, "Prog/Reward/Zhuanpan"),
    Fixed(UI_ACTIVITY_ZHUANPAN, "Prog/Reward/ActivityZhuanpan"),
    Window(UI_LUCKYREADME, "Prog/Reward/LuckyReadMe"),
    Window(UI_SECRET_BOX, "Prog/Reward/SecretBox"),
    Window(UI_TIME_RESULT, "Prog/Reward/TimeResult"),
    Window(UI_TIME_RESULT_TEN, "Prog/Reward/TimeResultTen"),
    Window(UI_FIRSTRECHARGE, "Prog/ShopUI/FirstRecharge"),
};

}  // namespace

// The view covers the whole array, which lives as long as the program, so a caller may keep it.
std::span<const WindowConfig> UIConfig() { return kWindows; }

}  // namespace drossmere
