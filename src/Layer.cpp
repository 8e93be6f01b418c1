#include "Layer.h"

#include <vector>

#include "Config/StartUp.h"
#include "UI/Airbase/AirBase.h"
#include "UI/Airbase/AirBaseInfo.h"
#include "UI/Build/BuildInfo.h"
#include "UI/Build/BuildOper.h"
#include "UI/Build/BuildUpgrade.h"
#include "UI/BuildShop/BuildShop.h"
#include "UI/BuildShop/FirstRecharge.h"
#include "UI/BuildShop/RechargeGift.h"
#include "UI/BuildShop/ShopRecharge.h"
#include "UI/CityMainUI/CityMain.h"
#include "UI/CityMainUI/Exit.h"
#include "UI/FIGHTING_MAINUI/FastFightingResult.h"
#include "UI/FIGHTING_MAINUI/FightMainCommon.h"
#include "UI/FIGHTING_MAINUI/FightResult.h"
#include "UI/FIGHTING_MAINUI/FormationSave.h"
#include "UI/Factory/CorpsInfo.h"
#include "UI/Factory/Corpsfk.h"
#include "UI/Factory/Factory.h"
#include "UI/Guide/Guide.h"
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
#include "UI/LoginScene/CreatePlayer.h"
#include "UI/LoginScene/Login.h"
#include "UI/LoginScene/LoginUI.h"
#include "UI/LoginScene/RegisterUI.h"
#include "UI/LoginScene/Story.h"
#include "UI/LuckyDraw/LuckyDrawAnim.h"
#include "UI/LuckyDraw/LuckyDrawInfo.h"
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
#include "UI/Tech/Tech.h"
#include "UI/Tech/TechTips.h"
#include "UI/Tips/BuildTips.h"
#include "UI/Tips/EquipTips.h"
#include "UI/Tips/ItemTips.h"
#include "UI/UI_ACTIVITY/Activity.h"
#include "UI/UI_ACTIVITY/ActivityZhuanpan.h"
#include "UI/UI_ACTIVITY/Zhuanpan.h"
#include "UI/UI_CHANGE/Change.h"

namespace drossmere {

namespace {

template <class... Components>
RegistryList List(ScreenKey key) {
  return {key, {{[]() -> std::shared_ptr<Component> { return Share<Components>(); }}...}};
}

}  // namespace

Layer::Layer() { StartUp(); }

std::span<const RegistryList> Layer::Registry() {
  static const std::vector<RegistryList> kLists{
      // The login scene and the hub
      List<Login>(LOGIN),
      List<LoginUI>(LOGINUI),
      List<RegisterUI>(REGISTERUI),
      List<CreatePlayer>(CREATE_PLAYER),
      List<Story>(UI_STORY),
      List<CityMain>(CITY_MAIN),
      List<Exit>(UI_EXIT),

      // Tips
      List<BuildTips>(UI_BUILDTIPS),
      List<EquipTips>(UI_EQUIPTIPS),
      List<ItemTips>(UI_ITEMTIPS),

      // The tutorial, popups and the player card
      List<Guide>(UI_GUIDE),
      List<LevelUp>(UI_LEVEL_UP),
      List<Information>(UI_INFORMATION),
      List<PlayerInfoUI>(UI_PLAYER_INFO),
      List<SettingUI>(UI_SETTING),
      List<LanguagesUI>(UI_LANGUAGES),
      List<Bug>(UI_BUG),
      List<GrowGuide>(UI_GROWGUIDE),

      // Buildings
      {UI_BUILDCREATE, {}},
      List<BuildOper>(UI_WORKING),
      List<BuildUpgrade>(UI_UPGRADE),
      List<BuildInfo>(UI_BUILDINFO),

      // The shop
      List<BuildShop>(UI_SHOP),
      List<ShopRecharge>(UI_SHOPRECHARGE),
      List<FirstRecharge>(UI_FIRSTRECHARGE),
      List<RechargeGift>(UI_RECHARGEGIFT),

      // Troops
      List<Factory>(UI_NEWFACTORY),
      List<CorpsInfo>(UI_CORPSINFO),
      List<Corpsfk>(UI_CORPSFK),
      List<Institute>(UI_INSTITUTE),
      List<InstituteTips>(UI_INSTITUTE_ITMEINFO),
      List<CorpsAdvance>(UI_CORPSADVANCE),

      // Techs and planes
      List<Tech>(UI_TECH),
      List<TechTips>(UI_TECH_TIPS),
      List<AirBase>(UI_AIRBASE),
      List<AirBaseInfo>(UI_AIRBASEINFO),

      // Battles
      List<FightMainCommon>(FIGHTING_MAINUI),
      {FIGHTING_VIDEO_MAINUI, {{.missingName = "FIGHTING_MAINUI_VIDEO"}}},
      List<FightResult>(FIGHTING_FIGHTRESULT),
      List<FastFightingResult>(UI_FASTFIGHTING_RESULT),
      List<FormationSave>(UI_FORMATIONSAVE),

      // The campaign
      List<PveMap>(UI_PVEMAP),
      List<PveAward>(UI_PVEAWARD),
      List<InstanceInfo>(UI_INSTANCE_INFO),
      List<Wanted>(UI_WANTED),
      List<CoprsTips>(UI_COPYSTIPS),
      List<BattleSel>(UI_BATTLESEL),

      // The hero ladder
      List<HeroPath>(UI_HEROPATH),
      List<HeroPathCorps>(UI_HEROPATHCORPS),
      List<HeroPathInfo>(UI_HEROPATHINFO),
      List<HeroPathList>(UI_HEROPATHLIST),
      List<HeroPathReward>(UI_HEROPATHREWARD),
      List<HeroPathRewardItem>(UI_HEROPATHREWARD_ITEM),

      // Raids
      List<NewPvp>(UI_NEWPVP),
      List<NewPvpPlayerInfo>(UI_NEWPVP_PLAYER_INFO),
      List<PvpRes>(UI_PVPRES),
      List<OutFire>(UI_OUTFIRE),
      List<PvpPlayerInfo>(UI_PVP_PLAYER_INFO),
      List<RankDescribe>(UI_RANKDESCRIBE),
      List<Pvp>(UI_PVP),

      // Rewards
      List<Reward, Reward_Login, Reward_Level, Reward_Time, Reward_Recommend>(UI_REWARD),
      List<LoginRewardInfo>(UI_LOGINREWARDINFO),
      List<RecommendReadMe>(UI_RECOMMENDREADME),
      List<Reward_Recommend_Box_Show>(UI_REWARD_RECOMMEND_BOX_SHOW),
      List<LuckyReadMe>(UI_LUCKYREADME),
      List<SecretBox>(UI_SECRET_BOX),
      List<TimeResult>(UI_TIME_RESULT),
      List<TimeResultTen>(UI_TIME_RESULT_TEN),

      // Activities and their wheels
      List<Activity>(UI_ACTIVITY),
      List<ActivityZhuanpan>(UI_ACTIVITY_ZHUANPAN),
      List<Zhuanpan>(UI_ZHUANPAN),
      List<Change>(UI_CHANGE),

      // The bag, medals and the lottery
      List<ItemBag>(UI_ITEMBAG),
      List<LuckyDrawAnim>(UI_LUCKYDRAWANIM),
      List<LuckyDrawInfo>(UI_LUCKYDRAW_INFO),
  };
  return kLists;
}

}  // namespace drossmere
