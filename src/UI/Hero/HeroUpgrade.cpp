/*
 * Shows one selected hero at a time and sends the requests that make it grow. The selection is
 * kept as a table id, and the hero is looked up again for each redraw or request, so an answer
 * that arrives after a tab change is checked against the present selection. Choosing a tab sets
 * the id and then runs the refreshers for the model, the costs and the attributes. A growth click
 * passes through the checks for coins and material, with a prompt for a shortfall, and ends in
 * Grow, which sends the message. No hero value is changed here; the public refreshers redraw what
 * the store holds.
 */
#include "UI/Hero/HeroUpgrade.h"

#include <algorithm>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "Config/Looks.h"
#include "Config/Rows.h"
#include "Config/Screens.h"
#include "UI/Hero/GearRules.h"
#include "UI/Hero/HeroUpgradeInfo.h"
#include "host/Common.h"
#include "host/GGameClientMessages.h"
#include "host/Tween.h"
#include "host/Util.h"

namespace drossmere {

namespace {

constexpr PromptType kBuyStrengthenMaterial{600213};
constexpr PromptType kBuyStarMaterial{600214};
constexpr double kRiseSeconds = 1;
constexpr double kFightingSeconds = 1;
constexpr std::string_view kStarUpEffect = "Art/Effect/jinji";
constexpr std::string_view kStrengthenEffect = "Art/Effect/shanguang";
/// Sorted by name, the recruit tab comes after every hero's.
constexpr std::string_view kRecruitTab = "zzzzz";

constexpr std::string_view kRight = "Panel/Info/Right";

}  // namespace

void HeroUpgrade::OnStart() {
  // Both are reset before MakeTabs runs: the array is only appended to there, and the recruit tab
  // is only assigned while recruiting is open, so values from an earlier build would otherwise
  // stay.
  m_BtnArray.clear();
  m_RecruitTab = {};
  m_ModelParent = Find("Panel/Info/Left/Model");
  m_Fighting = Find<Label>("Panel/Info/Left/Fighting/Value");
  BindClick("Panel/Bg/Close", &HeroUpgrade::OnClickClose);
  BindClick(Join(kRight, "/Strengthen"), &HeroUpgrade::OnClickButton);
  BindClick(Join(kRight, "/UpStar"), &HeroUpgrade::OnClickUpStar);
  BindClick("Panel/Info/Left/Compare", &HeroUpgrade::OnClickInfo);
  BindClick(Join(kRight, "/StrengthenNeed/Help"), &HeroUpgrade::OnClickUpLvInfo);
  BindClick(Join(kRight, "/StarNeed/Help"), &HeroUpgrade::OnClickUpStarInfo);
  MakeTabs();
}

// Each row is named after its hero, so table id 12 gives "Hero_12". The hero is kept twice, in the
// click handler for later selections and in m_BtnArray, from which OnShow takes the first one.
void HeroUpgrade::MakeTabs() {
  const Grid tabs = Find<Grid>("Panel/Tabs");
  FillGrid(
      tabs, Find("Panel/Templates/HeroTab"), DataHero::Instance().Heros,
      [](const HeroRef& hero) { return Join("Hero_", hero->TableId); },
      [this](Object row, const HeroRef& hero) {
        const HeroRow* const data = hero->Data();
        const auto tab = row.GetComponent<Checkbox>();
        // A hero without a table row still gets its tab, only without a name.
        tab.FindChild<Label>("Name").SetLabelText(data ? data->Name : "");
        BindClick(tab, &HeroUpgrade::OnClickHero, hero);
        m_BtnArray.push_back({tab, hero});
      });
  // The recruit panel shows while its tab is checked, and not at all without one.
  if (!DataHero::Instance().IsRecruit()) return Find("Panel/Recruit").SetActive(false);
  m_RecruitTab =
      AddRow(tabs, Find("Panel/Templates/RecruitTab"), kRecruitTab).GetComponent<Checkbox>();
  m_RecruitTab.FindChild<Label>("Name").SetLabelText(Util::GetStringManager("HeroUpgrade_Zhaomu"));
  // This row was added after FillGrid had finished, so the grid has to be laid out once more.
  tabs.Reposition();
}

void HeroUpgrade::OnShow() {
  // A player without a hero sees the recruit panel, so that the window is never empty.
  if (m_BtnArray.empty()) return m_RecruitTab.SetChecked(true);
  // The hero is bound to the tab's click, so the panel is filled by a direct call and does not
  // depend on what checking the tab sets off.
  m_BtnArray.front().tab.SetChecked(true);
  OnClickHero(m_BtnArray.front().hero);
}

// The id has to be set first, since the refreshers find their hero through it and drop an id that
// differs. With all flags false no gain floats up, but the fighting value still animates.
void HeroUpgrade::OnClickHero(const HeroRef& hero) {
  m_CurTableId = hero->TableId;
  InitHeroModel(m_CurTableId);
  InitUpgradeNeed();
  InitHeroAttr(m_CurTableId, false, false, false, 0, 0, 0);
}

// The result can be null, and callers test it before use. Looking the hero up here instead of
// keeping a reference means that each redraw reads the store's present entry.
HeroRef HeroUpgrade::CurrentHero() const {
  return DataHero::Instance().GetHeroByTableId(m_CurTableId);
}

void HeroUpgrade::InitHeroModel(int tableId) {
  const HeroRef hero = CurrentHero();
  // Once the ids match, the hero found through the selection is also the one that the caller
  // meant.
  if (tableId != m_CurTableId || !hero) return;
  // The old model goes first, or a refresh after a star-up would leave two models in the same
  // place.
  m_ModelParent.ClearChildren();
  hero->InitializeHeroModel(m_ModelParent);
  m_Fighting.SetLabelText(hero->Fighting);
  InitStar(tableId);
}

void HeroUpgrade::InitStar(int tableId) {
  const HeroRef hero = CurrentHero();
  if (tableId != m_CurTableId || !hero) return;
  ShowStars(Find("Panel/Info/Left/Stars"), hero->Star);
}

// Takes no id and so always draws the selected hero. It fills in the costs of both kinds of
// growth; which of the two blocks is seen is decided by ShowControls.
void HeroUpgrade::InitUpgradeNeed() {
  const HeroRef hero = CurrentHero();
  if (!hero) return;
  const Object strengthen = Find(Join(kRight, "/StrengthenNeed"));
  const Object starUp = Find(Join(kRight, "/StarNeed"));
  const HeroStarRow* const star = hero->StarData();
  // Without a star row there is no next growth to pay for, and the fields read below do not exist.
  if (!star) {
    strengthen.SetActive(false);
    starUp.SetActive(false);
    return;
  }
  const auto need = [](int itemId, int amount) { return Util::GetNeedColor(itemId, amount); };
  const auto held = [](int itemId) { return DataItem::GetItemCount(itemId); };
  strengthen.FindChild<Label>("Item/Value")
      .SetLabel(need(ITEM_ID::HERO_YINGJI, star->lvlitem), held(ITEM_ID::HERO_YINGJI),
                star->lvlitem);
  strengthen.FindChild<Label>("Money/Value")
      .SetLabel(need(ITEM_ID::MONEY, star->lvlmoney), star->lvlmoney);
  // The rate is stored in hundredths of the number shown: 2550 becomes 25.5.
  strengthen.FindChild<Label>("Rate").SetLabel(NumberText(star->lvlrate / 100.0));

  starUp.FindChild<Label>("Item/Value")
      .SetLabel(need(ITEM_ID::HERO_HUN, star->staritem), held(ITEM_ID::HERO_HUN), star->staritem);
  starUp.FindChild<Slider>("Luck/Bar").SetValue(Fraction(hero->LuckValue, star->luckmax));
  starUp.FindChild<Label>("Luck/Value").SetLabelText(OutOf(hero->LuckValue, star->luckmax));
}

void HeroUpgrade::InitHeroAttr(int tableId, bool hpUp, bool atkUp, bool defUp, double hpValue,
                               double atkValue, double defValue) {
  const HeroRef hero = CurrentHero();
  if (tableId != m_CurTableId || !hero) return;
  const auto [hp, attack, armour] = DataHero::Instance().GetHeroShowDataByTableIdNotEquip(tableId);
  if (const HeroStarRow* const star = hero->StarData()) {
    // The step row is looked up with the star's limit, not with the hero's level, so it gives the
    // whole bonus that this star can reach. The hero's own value and level are passed beside it.
    ShowAttribute("Hp", hp, hero->HpValue, hero->HpLevel, star->hplimit,
                  HeroSteps(tableId, star->hplimit), &HeroStepRow::hp);
    ShowAttribute("Attack", attack, hero->AtkValue, hero->AtkLevel, star->attacklimit,
                  HeroSteps(tableId, star->attacklimit), &HeroStepRow::atk);
    ShowAttribute("Armor", armour, hero->DefValue, hero->DefLevel, star->defenlimit,
                  HeroSteps(tableId, star->defenlimit), &HeroStepRow::def);
  } else {
    for (const auto& [row, base] : {std::pair{"Hp", hp}, {"Attack", attack}, {"Armor", armour}}) {
      const Object shown = Find(Join(kRight, "/Attr/", row));
      // ShowAttribute may have hidden this line for a hero shown earlier, so it must be switched
      // on again.
      shown.SetActive(true);
      shown.FindChild<Label>("Value").SetLabelText(Util::Format("{0} ( Max )", NumberText(base)));
      shown.FindChild<Slider>("Bar").SetValue(1);
    }
  }
  // Lines may just have appeared or vanished, and the grid closes the gaps only when it is laid
  // out again.
  Find<Grid>(Join(kRight, "/Attr")).Reposition();
  ShowControls(*hero);

  if (hpUp) RiseBy("Hp", hpValue);
  if (atkUp) RiseBy("Attack", atkValue);
  if (defUp) RiseBy("Armor", defValue);
  Util::PlayAnimation(Find("Panel/Info/Left/Fighting"));
  TweenNumber(m_Fighting, kFightingSeconds, hero->Fighting);
}

// An attribute that this star does not strengthen has no bonus at its limit, and no line. A
// missing step row counts as such.
void HeroUpgrade::ShowAttribute(std::string_view row, double base, double value, int level,
                                int limit, const HeroStepRow* step, double HeroStepRow::*bonus) {
  const Object shown = Find(Join(kRight, "/Attr/", row));
  const double most = step ? step->*bonus : 0;
  const auto bar = shown.FindChild<Slider>("Bar");
  shown.SetActive(most != 0);
  if (most == 0) return bar.SetValue(1);
  // The total is rounded down and the value capped by it. With a bonus of 120.7 at the limit, a
  // value of 120.7 shows as 120/120 and never exceeds its total.
  const double whole = ExactFloor(most);
  shown.FindChild<Label>("Value").SetLabelText(Util::Format(
      "{0} ( +{1}/{2} )", NumberText(base), NumberText(std::min(value, whole)), NumberText(whole)));
  // The bar counts steps while the text counts points, so the two can differ: level 3 of 10 fills
  // 0.3 of the bar whatever the bonus is.
  bar.SetValue(Fraction(level, limit));
}

// Exactly one of three states shows: the notice without a star row, the star-up once the steps are
// done, or the strengthening before that.
void HeroUpgrade::ShowControls(const PlayerHeroInfo& hero) {
  const HeroStarRow* const star = hero.StarData();
  Find(Join(kRight, "/MaxNotice")).SetActive(!star);
  // The star is tested first, so that its limits are not read through a null pointer. With limits
  // 10, 10 and 5 and levels 10, 10 and 4, the sums are 25 and 24, and strengthening stays on
  // offer.
  const bool ready = star && hero.HpLevel + hero.AtkLevel + hero.DefLevel ==
                                 star->hplimit + star->attacklimit + star->defenlimit;
  for (const auto* const path : {"/UpStar", "/StarNeed"}) {
    Find(Join(kRight, path)).SetActive(star && ready);
  }
  for (const auto* const path : {"/Strengthen", "/StrengthenNeed"}) {
    Find(Join(kRight, path)).SetActive(star && !ready);
  }
}

void HeroUpgrade::RiseBy(std::string_view row, double gain) {
  const Object icon = Find(Join(kRight, "/Attr/", row, "/Icon"));
  Util::PlayAnimation(icon);
  FloatText(icon, Join("[FFFF00]+", NumberText(gain)), kRiseSeconds);
}

// The effects stand beside the model, which a star-up replaces.
void HeroUpgrade::UpgradeResult(bool /*succeed*/) {
  PlayEffect(Find("Panel/Info/Left/Effect"), kStarUpEffect);
}

void HeroUpgrade::UpLevelResult(bool /*succeed*/) {
  PlayEffect(Find("Panel/Info/Left/Effect"), kStrengthenEffect);
}

// Coins are settled before the material.
void HeroUpgrade::OnClickButton() {
  const HeroRef hero = CurrentHero();
  const HeroStarRow* const star = hero ? hero->StarData() : nullptr;
  if (!star) return;
  if (!Util::CheckItem(ITEM_ID::MONEY, star->lvlmoney)) {
    // The id is bound at the click, so the continuation still means this hero if another tab is
    // chosen in the meantime.
    Util::SetCheckCallBack(Callback(&HeroUpgrade::OnCoinsMadeGood, m_CurTableId));
    return;
  }
  AskForMaterial(m_CurTableId, Growth::Strengthen);
}

// Only strengthening gets here, because a star-up has no coin check.
void HeroUpgrade::OnCoinsMadeGood(int tableId) { AskForMaterial(tableId, Growth::Strengthen); }

void HeroUpgrade::OnClickUpStar() {
  const HeroRef hero = CurrentHero();
  if (!hero || !hero->StarData()) return;
  AskForMaterial(m_CurTableId, Growth::StarUp);
}

// The price of the missing material is asked here and charged by the server with the request.
void HeroUpgrade::AskForMaterial(int tableId, Growth growth) {
  // The hero and its star are read again from the id, since this can run as a later callback, when
  // the selection or the star may have changed.
  const HeroRef hero = DataHero::Instance().GetHeroByTableId(tableId);
  const HeroStarRow* const star = hero ? hero->StarData() : nullptr;
  if (!star) return;
  const bool strengthen = growth == Growth::Strengthen;
  const int material = strengthen ? ITEM_ID::HERO_YINGJI : ITEM_ID::HERO_HUN;
  const int need = strengthen ? star->lvlitem : star->staritem;
  const int have = DataItem::GetItemCount(material);
  if (need <= have) return Grow(tableId, growth);

  // Only the shortfall is priced: with 10 needed and 7 held, the price is for 3. The first field
  // of the result is the currency's item id and the second the amount.
  const Int2 price = Util::GetBuyNeedMoney(material, need - have);
  ShowPrompt(strengthen ? kBuyStrengthenMaterial : kBuyStarMaterial,
             Callback(&HeroUpgrade::OnBuyMaterial, tableId, growth, price), need - have,
             ItemName(material), price.field2, ItemName(price.field1));
}

void HeroUpgrade::OnBuyMaterial(PromptButton button, int tableId, Growth growth, Int2 price) {
  // Every answer other than Cancel counts as consent. The hero is looked up again because the
  // prompt may have stood open for a while.
  if (button == PromptButton::Cancel || !DataHero::Instance().GetHeroByTableId(tableId)) return;
  const auto [currency, amount] = price;
  // The price is the one the prompt quoted. If it is 30 and 20 are held, the purchase box opens
  // and no growth request is sent.
  if (DataItem::GetItemCount(currency) < amount) return Util::MessageBox_Buy(currency, amount);
  Grow(tableId, growth);
}

// Callers work with table ids, while the messages take the hero's own HeroId, so the translation
// happens here, just before sending.
void HeroUpgrade::Grow(int tableId, Growth growth) {
  const HeroRef hero = DataHero::Instance().GetHeroByTableId(tableId);
  if (!hero) return;
  if (growth == Growth::Strengthen) {
    GGameClientMessages::HeroUpgrade(hero->HeroId);
  } else {
    GGameClientMessages::HeroUpStar(hero->HeroId);
  }
}

void HeroUpgrade::OnClickInfo() {
  // The id is copied before closing, so that the next window does not depend on this one's state.
  const int tableId = m_CurTableId;
  OnClickClose();
  Open<HeroUpgradeInfo>().Init(tableId);
}

void HeroUpgrade::OnClickUpLvInfo() { GameUI::openUI(UI_UPLVINFO); }

void HeroUpgrade::OnClickUpStarInfo() { GameUI::openUI(UI_UPSTARINFO); }

}  // namespace drossmere
