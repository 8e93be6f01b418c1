/*
 * Defines the constants that name the layer's screens. `Open` in Screens.h finds the key whose
 * registry list a component heads and passes it to `GameUI::openUI`, while `UIConfig()` ties keys
 * to a layout and to the way the window behaves. Being inline and constexpr, a key is one object
 * for all sources that include it and can be used in tables built at compile time. A key's text
 * repeats its identifier, so renaming the constant alone leaves the old text in place.
 */
#pragma once

#include "host/GameUI.h"

namespace drossmere {

// Every key of the layer, built or still to be built. What each one is stands in the screen table,
// `Layer::Table()`.

// The login scene and the hub
inline constexpr ScreenKey LOGIN{"LOGIN"};
inline constexpr ScreenKey LOGINUI{"LOGINUI"};
// An ordinary window that a tap on the backdrop closes, unlike the next two keys.
inline constexpr ScreenKey REGISTERUI{"REGISTERUI"};
// Fixed in `UIConfig()`: a tap on the backdrop does not close it, so its own controls have to lead
// out.
inline constexpr ScreenKey CREATE_PLAYER{"CREATE_PLAYER"};
// Fixed as well, and left through its own controls.
inline constexpr ScreenKey UI_STORY{"UI_STORY"};
// Has no backdrop, as `LOGIN` has none, so what lies below it stays usable.
inline constexpr ScreenKey CITY_MAIN{"CITY_MAIN"};
inline constexpr ScreenKey UI_EXIT{"UI_EXIT"};

// Tips
inline constexpr ScreenKey UI_BUILDTIPS{"UI_BUILDTIPS"};
inline constexpr ScreenKey UI_EQUIPTIPS{"UI_EQUIPTIPS"};
inline constexpr ScreenKey UI_ITEMTIPS{"UI_ITEMTIPS"};

// The tutorial, popups and the player card
inline constexpr ScreenKey UI_GUIDE{"UI_GUIDE"};
inline constexpr ScreenKey UI_LEVEL_UP{"UI_LEVEL_UP"};
inline constexpr ScreenKey UI_INFORMATION{"UI_INFORMATION"};
inline constexpr ScreenKey UI_PLAYER_INFO{"UI_PLAYER_INFO"};
inline constexpr ScreenKey UI_SETTING{"UI_SETTING"};
inline constexpr ScreenKey UI_LANGUAGES{"UI_LANGUAGES"};
inline constexpr ScreenKey UI_BUG{"UI_BUG"};
inline constexpr ScreenKey UI_GROWGUIDE{"UI_GROWGUIDE"};

// Buildings
inline constexpr ScreenKey UI_BUILDCREATE{"UI_BUILDCREATE"};
// Its layout is called BuildOper, so a search for the key's name does not lead to it. It has no
// backdrop.
inline constexpr ScreenKey UI_WORKING{"UI_WORKING"};
inline constexpr ScreenKey UI_UPGRADE{"UI_UPGRADE"};
// Fixed, while the upgrade window beside it closes on a tap on its backdrop.
inline constexpr ScreenKey UI_BUILDINFO{"UI_BUILDINFO"};

// The shop
inline constexpr ScreenKey UI_SHOP{"UI_SHOP"};

// Troops
inline constexpr ScreenKey UI_NEWFACTORY{"UI_NEWFACTORY"};
// This layout and the next lie in the Factory folder, with the one of `UI_NEWFACTORY`.
inline constexpr ScreenKey UI_CORPSINFO{"UI_CORPSINFO"};
inline constexpr ScreenKey UI_CORPSFK{"UI_CORPSFK"};
inline constexpr ScreenKey UI_INSTITUTE{"UI_INSTITUTE"};
// Its layout is InstituteTips. The spelling of the key is part of its text, so both have to be
// used as they stand.
inline constexpr ScreenKey UI_INSTITUTE_ITMEINFO{"UI_INSTITUTE_ITMEINFO"};
// Grouped with the troops here, but its layout lies in the Institute folder.
inline constexpr ScreenKey UI_CORPSADVANCE{"UI_CORPSADVANCE"};

// Techs and planes
inline constexpr ScreenKey UI_TECH{"UI_TECH"};
inline constexpr ScreenKey UI_TECH_TIPS{"UI_TECH_TIPS"};
inline constexpr ScreenKey UI_AIRBASE{"UI_AIRBASE"};
// Its row stands in the first group of `kWindows`, away from that of `UI_AIRBASE`.
inline constexpr ScreenKey UI_AIRBASEINFO{"UI_AIRBASEINFO"};

// Battles
inline constexpr ScreenKey FIGHTING_MAINUI{"FIGHTING_MAINUI"};
// Has a layout of its own and a backdrop, whereas `FIGHTING_MAINUI` has none.
inline constexpr ScreenKey FIGHTING_VIDEO_MAINUI{"FIGHTING_VIDEO_MAINUI"};
// Fixed, as is the fast fight's result below, so a stray tap on the backdrop does not dismiss
// either result.
inline constexpr ScreenKey FIGHTING_FIGHTRESULT{"FIGHTING_FIGHTRESULT"};
inline constexpr ScreenKey UI_FASTFIGHTING_RESULT{"UI_FASTFIGHTING_RESULT"};
inline constexpr ScreenKey UI_FORMATIONSAVE{"UI_FORMATIONSAVE"};

// The campaign
inline constexpr ScreenKey UI_PVEMAP{"UI_PVEMAP"};
inline constexpr ScreenKey UI_PVEAWARD{"UI_PVEAWARD"};
// Has no backdrop, while `UI_PVEMAP` has one and is fixed.
inline constexpr ScreenKey UI_INSTANCE_INFO{"UI_INSTANCE_INFO"};
inline constexpr ScreenKey UI_WANTED{"UI_WANTED"};
// Without a backdrop too; its layout is spelled CoprsTips, which differs from the key.
inline constexpr ScreenKey UI_COPYSTIPS{"UI_COPYSTIPS"};
inline constexpr ScreenKey UI_BATTLESEL{"UI_BATTLESEL"};

// The hero ladder
inline constexpr ScreenKey UI_HEROPATH{"UI_HEROPATH"};
inline constexpr ScreenKey UI_HEROPATHCORPS{"UI_HEROPATHCORPS"};
inline constexpr ScreenKey UI_HEROPATHINFO{"UI_HEROPATHINFO"};
inline constexpr ScreenKey UI_HEROPATHLIST{"UI_HEROPATHLIST"};
inline constexpr ScreenKey UI_HEROPATHREWARD{"UI_HEROPATHREWARD"};
// Begins with the whole text of the key above but names another layout, so keys have to be
// compared in full and not by prefix.
inline constexpr ScreenKey UI_HEROPATHREWARD_ITEM{"UI_HEROPATHREWARD_ITEM"};
inline constexpr ScreenKey UI_HEROPATHRULE{"UI_HEROPATHRULE"};

// Raids
inline constexpr ScreenKey UI_NEWPVP{"UI_NEWPVP"};
// Not interchangeable with `UI_PVP_PLAYER_INFO` below: each has its own layout.
inline constexpr ScreenKey UI_NEWPVP_PLAYER_INFO{"UI_NEWPVP_PLAYER_INFO"};
inline constexpr ScreenKey UI_PVPRES{"UI_PVPRES"};
inline constexpr ScreenKey UI_OUTFIRE{"UI_OUTFIRE"};
inline constexpr ScreenKey UI_PVP_PLAYER_INFO{"UI_PVP_PLAYER_INFO"};
inline constexpr ScreenKey UI_RANKDESCRIBE{"UI_RANKDESCRIBE"};
// A window with a backdrop, while `UI_NEWPVP` is a separate key whose screen has none.
inline constexpr ScreenKey UI_PVP{"UI_PVP"};

// Heroes and gear
inline constexpr ScreenKey UI_HERO{"UI_HERO"};
inline constexpr ScreenKey UI_ITEMBAG{"UI_ITEMBAG"};
inline constexpr ScreenKey UI_MEDAL{"UI_MEDAL"};
inline constexpr ScreenKey UI_LUCKYDRAW{"UI_LUCKYDRAW"};
inline constexpr ScreenKey UI_HEROATTR{"UI_HEROATTR"};
inline constexpr ScreenKey UI_HEROUPGRADE{"UI_HEROUPGRADE"};
inline constexpr ScreenKey UI_HEROUPGRADEINFO{"UI_HEROUPGRADEINFO"};
inline constexpr ScreenKey UI_UPLVINFO{"UI_UPLVINFO"};
inline constexpr ScreenKey UI_UPSTARINFO{"UI_UPSTARINFO"};
inline constexpr ScreenKey UI_SELHERO{"UI_SELHERO"};
inline constexpr ScreenKey UI_EQUIPINTENSIFY{"UI_EQUIPINTENSIFY"};
inline constexpr ScreenKey UI_MEDALINFO{"UI_MEDALINFO"};
inline constexpr ScreenKey UI_MEDALOPEN{"UI_MEDALOPEN"};
inline constexpr ScreenKey UI_MEDALEXPLAIN{"UI_MEDALEXPLAIN"};
// The only fixed one of the three lucky draw keys, so a tap on the backdrop does not cut it short.
inline constexpr ScreenKey UI_LUCKYDRAWANIM{"UI_LUCKYDRAWANIM"};
inline constexpr ScreenKey UI_LUCKYDRAW_INFO{"UI_LUCKYDRAW_INFO"};

// Mail, chat and rankings
inline constexpr ScreenKey UI_ANCHOR{"UI_ANCHOR"};
inline constexpr ScreenKey UI_CHAT{"UI_CHAT"};
inline constexpr ScreenKey UI_NOTICE{"UI_NOTICE"};
inline constexpr ScreenKey UI_RANKING{"UI_RANKING"};
inline constexpr ScreenKey UI_RANKHEROINFO{"UI_RANKHEROINFO"};
inline constexpr ScreenKey UI_MAIL{"UI_MAIL"};
inline constexpr ScreenKey UI_INJURED{"UI_INJURED"};
inline constexpr ScreenKey UI_CHATINFO{"UI_CHATINFO"};
inline constexpr ScreenKey UI_CHAT_MASK_LIST{"UI_CHAT_MASK_LIST"};
inline constexpr ScreenKey UI_SELECT_PAIRVATE{"UI_SELECT_PAIRVATE"};
inline constexpr ScreenKey UI_RANKLEGION{"UI_RANKLEGION"};
inline constexpr ScreenKey UI_OLD_RANKING{"UI_OLD_RANKING"};

// The legion
inline constexpr ScreenKey UI_LEGIONUI{"UI_LEGIONUI"};
inline constexpr ScreenKey UI_ADDLEGION{"UI_ADDLEGION"};
inline constexpr ScreenKey UI_SEEKHELP{"UI_SEEKHELP"};
inline constexpr ScreenKey UI_LEGIONWAR{"UI_LEGIONWAR"};
inline constexpr ScreenKey UI_LEGIONWARSHOP{"UI_LEGIONWARSHOP"};
// The rows of this key and the six after it stand in the first group of `kWindows`, not under the
// legion's heading there.
inline constexpr ScreenKey UI_LEGIONBOSSREWARDTIPS{"UI_LEGIONBOSSREWARDTIPS"};
inline constexpr ScreenKey UI_LEGIONINFOTEXT{"UI_LEGIONINFOTEXT"};
inline constexpr ScreenKey UI_LEGIONBOSSINFO{"UI_LEGIONBOSSINFO"};
inline constexpr ScreenKey UI_LEGIONTECHINFO{"UI_LEGIONTECHINFO"};
// This key, `UI_INVITEMAIL` and `UI_LEGIONBOSSDONATE` are the ones whose rows turn `CanMainAnim`
// off.
inline constexpr ScreenKey UI_NOTICEINVITE{"UI_NOTICEINVITE"};
inline constexpr ScreenKey UI_INVITEMAIL{"UI_INVITEMAIL"};
inline constexpr ScreenKey UI_LEGIONBOSSDONATE{"UI_LEGIONBOSSDONATE"};
inline constexpr ScreenKey UI_LEGIONLIMITS{"UI_LEGIONLIMITS"};
inline constexpr ScreenKey UI_CREATELEGION{"UI_CREATELEGION"};
inline constexpr ScreenKey UI_LEGIONCHECK{"UI_LEGIONCHECK"};
inline constexpr ScreenKey UI_LEGIONMAIL{"UI_LEGIONMAIL"};
inline constexpr ScreenKey UI_LEGION_STAR_TIPS{"UI_LEGION_STAR_TIPS"};
inline constexpr ScreenKey UI_LEGIONWELFARE{"UI_LEGIONWELFARE"};
inline constexpr ScreenKey UI_LEGIONBOSS{"UI_LEGIONBOSS"};
inline constexpr ScreenKey UI_LEGIONASSIST{"UI_LEGIONASSIST"};
inline constexpr ScreenKey UI_MONEYASSIST{"UI_MONEYASSIST"};
inline constexpr ScreenKey UI_CORPSASSIST{"UI_CORPSASSIST"};
inline constexpr ScreenKey UI_DECLAREWAR{"UI_DECLAREWAR"};
inline constexpr ScreenKey UI_DECLAREWARBUILD{"UI_DECLAREWARBUILD"};
inline constexpr ScreenKey UI_DECLAREWARBUILD_UPGRADE{"UI_DECLAREWARBUILD_UPGRADE"};
inline constexpr ScreenKey UI_LEGIONWARATTR{"UI_LEGIONWARATTR"};
inline constexpr ScreenKey UI_LEGIONWARREPORT{"UI_LEGIONWARREPORT"};
inline constexpr ScreenKey UI_LEGIONWAR_INFO{"UI_LEGIONWAR_INFO"};

// Rewards and purchases
inline constexpr ScreenKey UI_REWARD{"UI_REWARD"};
inline constexpr ScreenKey UI_LOGINREWARDINFO{"UI_LOGINREWARDINFO"};
inline constexpr ScreenKey UI_RECOMMENDREADME{"UI_RECOMMENDREADME"};
inline constexpr ScreenKey UI_REWARD_RECOMMEND_BOX_SHOW{"UI_REWARD_RECOMMEND_BOX_SHOW"};
inline constexpr ScreenKey UI_MONEY_BOX{"UI_MONEY_BOX"};
inline constexpr ScreenKey UI_VIP{"UI_VIP"};
inline constexpr ScreenKey UI_TASK{"UI_TASK"};
inline constexpr ScreenKey UI_ACTIVITY{"UI_ACTIVITY"};
inline constexpr ScreenKey UI_CHANGE{"UI_CHANGE"};
// Fixed, and separate from `UI_ACTIVITY_ZHUANPAN`, which is fixed too and has its own layout.
inline constexpr ScreenKey UI_ZHUANPAN{"UI_ZHUANPAN"};
// The layouts of this key and the next two lie in the ShopUI folder, although the keys are grouped
// with the rewards.
inline constexpr ScreenKey UI_FIRSTRECHARGE{"UI_FIRSTRECHARGE"};
inline constexpr ScreenKey UI_RECHARGEGIFT{"UI_RECHARGEGIFT"};
inline constexpr ScreenKey UI_SHOPRECHARGE{"UI_SHOPRECHARGE"};
inline constexpr ScreenKey UI_SECRET_BOX{"UI_SECRET_BOX"};
// Its layout lies in the Reward folder, not with those of the lucky draw.
inline constexpr ScreenKey UI_LUCKYREADME{"UI_LUCKYREADME"};
inline constexpr ScreenKey UI_TIME_RESULT{"UI_TIME_RESULT"};
// A key of its own with its own layout, not a variant of `UI_TIME_RESULT` chosen when it opens.
inline constexpr ScreenKey UI_TIME_RESULT_TEN{"UI_TIME_RESULT_TEN"};
inline constexpr ScreenKey UI_ACTIVITY_ZHUANPAN{"UI_ACTIVITY_ZHUANPAN"};
inline constexpr ScreenKey UI_VIP_BUY{"UI_VIP_BUY"};

}  // namespace drossmere
