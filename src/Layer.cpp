#include "Layer.h"

#include <vector>

#include "Config/StartUp.h"
#include "UI/Airbase/AirBase.h"
#include "UI/Airbase/AirBaseInfo.h"
#include "UI/Build/BuildInfo.h"
#include "UI/Build/BuildOper.h"
#include "UI/Build/BuildUpgrade.h"
#include "UI/BuildShop/BuildShop.h"
#include "UI/CHAT/Chat.h"
#include "UI/CHAT/ChatInfo.h"
#include "UI/CHAT/ChatMaskList.h"
#include "UI/CHAT/SelectPrivate.h"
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
#include "UI/Reward/Reward.h"
#include "UI/Reward/Reward_Level.h"
#include "UI/Reward/Reward_Login.h"
#include "UI/Reward/Reward_Recommend.h"
#include "UI/Tech/Tech.h"
#include "UI/Tech/TechTips.h"
#include "UI/Tips/BuildTips.h"
#include "UI/Tips/EquipTips.h"
#include "UI/Tips/ItemTips.h"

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

      // Heroes and gear
      List<Hero>(UI_HERO),
      List<HeroAttr>(UI_HEROATTR),
      List<HeroUpgrade, HeroRecruit>(UI_HEROUPGRADE),
      List<HeroUpgradeInfo>(UI_HEROUPGRADEINFO),
      {UI_UPLVINFO, {}},
      {UI_UPSTARINFO, {}},
      List<SelHero>(UI_SELHERO),

      // Raids
      List<NewPvp>(UI_NEWPVP),
      List<NewPvpPlayerInfo>(UI_NEWPVP_PLAYER_INFO),
      List<PvpRes>(UI_PVPRES),
      List<OutFire>(UI_OUTFIRE),
      List<PvpPlayerInfo>(UI_PVP_PLAYER_INFO),
      List<RankDescribe>(UI_RANKDESCRIBE),
      List<Pvp>(UI_PVP),

      // Chat and rankings
      List<Chat>(UI_CHAT),
      List<ChatInfo>(UI_CHATINFO),
      List<ChatMaskList>(UI_CHAT_MASK_LIST),
      List<SelectPrivate>(UI_SELECT_PAIRVATE),
      List<Ranking, RankingPlay, RankingLegion, RankingHero, RankingOverall>(UI_RANKING),
      List<RankLegion>(UI_RANKLEGION),
      List<RankHeroInfo>(UI_RANKHEROINFO),
      List<RankingOld, RankingOldPlay, RankingOldLegion, RankingOldHero>(UI_OLD_RANKING),

      // Rewards
      List<Reward, Reward_Login, Reward_Level, Reward_Recommend>(UI_REWARD),
      List<LoginRewardInfo>(UI_LOGINREWARDINFO),
      List<RecommendReadMe>(UI_RECOMMENDREADME),
      List<Reward_Recommend_Box_Show>(UI_REWARD_RECOMMEND_BOX_SHOW),

      // The bag, medals and the lottery
      List<ItemBag>(UI_ITEMBAG),
      List<MedalUI>(UI_MEDAL),
      List<MedalOpen>(UI_MEDALOPEN),
      List<MedalInfo>(UI_MEDALINFO),
      List<LuckyDrawAnim>(UI_LUCKYDRAWANIM),
      List<LuckyDrawInfo>(UI_LUCKYDRAW_INFO),
  };
  return kLists;
}

}  // namespace drossmere
