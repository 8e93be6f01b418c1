/*
 * Shows one medal of a hero, feeds it other medals for levels and raises its star grade. Feeding
 * goes from OnClickLevelUp through OnClickMaterial, which only projects the outcome, to
 * OnClickConfirm, which notes the old values and sends the picks. UpdateShow then runs the bar
 * from those old values to what the medal has now, with one OnBarFull for each level gained.
 * m_Anim holds back further upgrades meanwhile, and m_Sent ties the answer to the medal that was
 * fed.
 */
#include "UI/Medal/MedalInfo.h"

#include <algorithm>
#include <vector>

#include "Config/Amounts.h"
#include "Config/Globals.h"
#include "Config/Rows.h"
#include "Config/ScreenKeys.h"
#include "UI/Medal/MedalRules.h"
#include "host/GGameClientMessages.h"
#include "host/LuaManager.h"
#include "host/ResourceManager.h"
#include "host/SoundManager.h"
#include "host/TABLE.h"
#include "host/Util.h"
#include "host/logger.h"
#include "host/stores/DataItem.h"
#include "host/tables/Items.h"

namespace drossmere {

namespace {

constexpr PromptType kStillGrowing{74};
constexpr PromptType kConfirmStarUp{10004};

constexpr double kSlideSeconds = 0.1;
constexpr Vector3 kInfoChoosing{-180, 0};
constexpr Vector3 kListChoosing{220, 0};

constexpr std::string_view kLevelEffect = "Art/Effect/shan";
constexpr std::string_view kLevelEffectName = "LevelEffect";
constexpr Vector3 kLevelEffectOffset{40, -25, -40};
constexpr std::string_view kLevelSound = "Art/Sound/medal_lv";

std::string LevelText(int level) { return Join("Lv:", level); }

/// The five feeds that the list shows first, in this order; the rest follow by quality.
std::string MaterialName(int tableId, int quality) {
  constexpr int kFirst[]{40021, 40022, 40013, 40014, 40015};
  const auto* const first = std::find(std::begin(kFirst), std::end(kFirst), tableId);
  // The names set the order in the sorted grid: 40022, second in the array, becomes Item_0_1,
  // while an unlisted medal of quality 3 becomes Item_1_3 and comes after it.
  if (first != std::end(kFirst)) return Join("Item_0_", first - std::begin(kFirst));
  return Join("Item_1_", quality);
}

struct Records {
  HeroRef hero;
  MedalRef medal;
};

// A missing hero leaves the medal null as well, so a caller that has tested the medal may use the
// hero too.
Records RecordsOf(int heroTableId, int medalId) {
  HeroRef hero = DataHero::Instance().GetHeroByTableId(heroTableId);
  MedalRef medal = hero ? hero->GetMedalInfo(medalId) : nullptr;
  return {std::move(hero), std::move(medal)};
}

}  // namespace

void MedalInfo::OnStart() {
  m_ItemScript = nullptr;
  m_Tween.clear();
  m_Info = Find("Panel/Info");
  m_List = Find("Panel/List");
  // Read before any slide has moved the panels, as ResetSlides returns them to these positions.
  m_InfoAtRest = m_Info.GetLocalPosition();
  m_ListAtRest = m_List.GetLocalPosition();
  m_Bar = Find<Slider>("Panel/Info/Exp/Bar");
  Find<Grid>("Panel/List/Scroll/Grid").SetSorted(true);
  BindClick("Panel/Buttons/LevelUp", &MedalInfo::OnClickLevelUp);
  BindClick("Panel/Buttons/StarUp", &MedalInfo::OnClickStarUp);
  BindClick("Panel/Buttons/Confirm", &MedalInfo::OnClickConfirm);
  BindClick("Panel/Close", &MedalInfo::OnClickCloseInfo);
}

void MedalInfo::OnShow() {
  m_List.SetActive(false);
  m_Anim = false;
  ResetSlides();
}

void MedalInfo::Init(int heroTableId, int medalId) {
  m_HeroId = heroTableId;
  m_TableId = medalId;
  const auto [hero, medal] = RecordsOf(heroTableId, medalId);
  const std::string ids = Join("heroid:", heroTableId, "   tableId:", medalId);
  // Hero, medal and level row are each read from the one before, so they are tested in that order.
  // A miss is logged and the panel keeps its former content.
  if (!hero) return logger::error(Join("MedalInfo HeroData is null ", heroTableId));
  if (!medal) return logger::error(Join("MedalInfo MedalInfo is null ", ids));
  const MedalAttributeRow* const level = medal->Data();
  if (!level) return logger::error(Join("MedalInfo medalData is null ", ids));

  Find<Label>("Panel/Title").SetLabelText(level->name);
  // Added on the first call and reused by later ones, as Init can run again for another medal.
  if (!m_ItemScript) m_ItemScript = LuaManager::AddComponent<MedalItem>(Find("Panel/Info/Card"));
  m_ItemScript->Init(heroTableId, medalId, medal->Level, medal->StarLv, true);
  Find<Label>("Panel/Info/Attr")
      .SetLabelText(Util::GetMedalAttr(medalId, medal->Level, heroTableId));
  if (const MedalAttributeRow* const head =
          TableManager::TableMedalAttribute().GetElement(medalId)) {
    Find<Label>("Panel/Info/Quality")
        .SetLabelText(Join("[", Util::getColorByItemQuality(head->Quality), "]",
                           Util::getNameByItemQuality(head->Quality)));
  }

  // A grade without a row counts as the top one.
  const MedalStarRow* const star =
      TableManager::GetMedalStarData(MedalKind(medalId), medal->StarLv);
  const auto starCost = Find<Label>("Panel/Buttons/StarUp/Label");
  // A missing row and an invalid cost both read as Max. Otherwise the label sets the number held
  // against the number needed.
  if (star && !TABLE::IsInvalid(star->needNum)) {
    starCost.SetLabelText(
        OutOf(DataItem::GetItemCount(star->needNum.field1), star->needNum.field2));
  } else {
    starCost.SetLabelText("Max");
  }
  Find<Label>("Panel/Info/Growth").SetLabel(GrowthText(star ? star->growing : 0));
  Find<Label>("Panel/Info/Lv").SetLabelText(LevelText(medal->Level));
  ShowExp(medal->Level, medal->Exp);
  ShowButtons(false);
}

void MedalInfo::ShowExp(int level, std::int64_t exp) {
  // No value means that the level is the top one: the bar is full and OnClickLevelUp does nothing.
  // Projected levels pass through here too, so m_isMax can be true before anything has been fed.
  const std::optional<int> need = NeedExp(m_TableId, level);
  m_isMax = !need;
  const auto text = Find<Label>("Panel/Info/Exp/Label");
  if (need) {
    text.SetLabelText(OutOf(exp, *need));
    m_Bar.SetValue(Fraction(exp, *need));
  } else {
    text.SetLabelText("Max");
    m_Bar.SetValue(1);
  }
  Find<Checkbox>("Panel/Buttons/LevelUp/Max").SetChecked(m_isMax);
}

void MedalInfo::ShowButtons(bool choosing) {
  Find("Panel/Buttons/LevelUp").SetActive(!choosing);
  Find("Panel/Buttons/StarUp").SetActive(!choosing);
  Find("Panel/Buttons/Confirm").SetActive(choosing);
  Find<Grid>("Panel/Buttons").Reposition();
}

void MedalInfo::ResetSlides() {
  // The slides are stopped before the positions are set, or a running one would move its panel
  // away again.
  for (const Tween& slide : m_Tween) slide.Stop();
  m_Tween.clear();
  m_Info.SetLocalPosition(m_InfoAtRest);
  m_List.SetLocalPosition(m_ListAtRest);
}

void MedalInfo::OnClickLevelUp() {
  if (m_isMax) return;
  if (m_Anim) return ShowPrompt(kStillGrowing);
  ShowButtons(true);
  m_List.SetActive(true);
  FillMaterials();
  // Picks from an earlier choice that was never confirmed must not be sent along with the new
  // ones.
  m_Uses.clear();
  m_Tween = {Util::TweenPositionBegin(m_Info, kSlideSeconds, kInfoChoosing),
             Util::TweenPositionBegin(m_List, kSlideSeconds, kListChoosing)};
}

void MedalInfo::FillMaterials() {
  std::vector<ItemRef> materials;
  for (const ItemRef& item : DataItem::Equips()) {
    // Items without a table row are left out, which lets the naming and filling code below use
    // Data() without a test.
    const ItemRow* const row = item->Data();
    if (row && row->Type == ITEMTYPE::Medal) materials.push_back(item);
  }
  Find<ScrollPanel>("Panel/List/Scroll").ResetPosition();
  FillGrid(
      Find<Grid>("Panel/List/Scroll/Grid"), Find("Panel/List/Item"), materials,
      [](const ItemRef& item) { return MaterialName(item->Data()->index, item->Data()->Quality); },
      [this](Object cell, const ItemRef& item) {
        const auto card = LuaManager::AddComponent<MedalItem>(cell);
        card->InitMaterial(item->Data()->index, item->ItemId, item->Number);
        card->SetClick(MedalItem::OnMaterial(Callback(&MedalInfo::OnClickMaterial)));
      });
}

void MedalInfo::OnClickMaterial(int tableId, bool added, int /*chosen*/, int itemId) {
  const auto [hero, medal] = RecordsOf(m_HeroId, m_TableId);
  if (!medal || !TableManager::TableItem().GetElement(tableId)) return;
  if (added) {
    m_Uses.push_back(itemId);
  } else if (const auto unit = std::find(m_Uses.begin(), m_Uses.end(), itemId);
             unit != m_Uses.end()) {
    // Units of one stack share an id, so taking one off erases a single entry: 7, 7, 9 less a 7
    // leaves 7, 9.
    m_Uses.erase(unit);
  }

  // Each click projects from the medal's real level and experience with all picks, not from the
  // last projection, so adding a unit and taking it off again leads back to the same numbers.
  const Projection projection = CalculateExp(m_TableId, medal->Level, medal->Exp, FeedExp(m_Uses));
  const auto level = Find<Label>("Panel/Info/Lv");
  if (projection.level == medal->Level) {
    level.SetLabelText(LevelText(medal->Level));
  } else {
    // A medal of level 5 that would reach 8 reads Lv:5+3.
    level.SetLabelText(Join(LevelText(medal->Level), "+", projection.level - medal->Level));
  }
  Find<Label>("Panel/Info/Attr")
      .SetLabelText(Util::GetMedalAttr(m_TableId, projection.level, m_HeroId));
  ShowExp(projection.level, projection.exp);
}

void MedalInfo::OnClickConfirm() {
  // With nothing picked the list stays open.
  if (m_Uses.empty()) return;
  ResetSlides();
  m_List.SetActive(false);
  ShowButtons(false);
  const auto [hero, medal] = RecordsOf(m_HeroId, m_TableId);
  if (!medal) return;
  // Noted before the request goes out, because the medal's record may hold the new values by the
  // time UpdateShow needs the old ones.
  m_OldLevel = medal->Level;
  m_OldExp = medal->Exp;
  m_OldId = medal->TableId;
  m_Sent = Feed{m_HeroId, m_TableId};
  GGameClientMessages::OnUpgradeMedalLevel(hero->HeroId, m_TableId, m_Uses);
}

void MedalInfo::UpdateShow() {
  // Goes on only for a feed that was sent for the medal on show. Any other refresh ends here,
  // before m_Sent is cleared.
  if (!m_Sent || m_Sent->heroTableId != m_HeroId || m_Sent->medalId != m_TableId || !Root()) return;
  m_Sent.reset();
  const auto [hero, medal] = RecordsOf(m_HeroId, m_TableId);
  if (!medal) return;

  // The labels still show the projection, so they go back to the old level before the growth is
  // played.
  Find<Label>("Panel/Info/Attr").SetLabelText(Util::GetMedalAttr(m_OldId, m_OldLevel, m_HeroId));
  Find<Label>("Panel/Info/Lv").SetLabelText(LevelText(m_OldLevel));
  const double from = Fraction(m_OldExp, NeedExp(m_OldId, m_OldLevel).value_or(0));
  m_Bar.SetValue(from);
  // The answer may differ from the projection: the top mark and the experience both tell what the
  // medal has now.
  const std::optional<int> need = NeedExp(m_TableId, medal->Level);
  m_isMax = !need;
  Find<Label>("Panel/Info/Exp/Label").SetLabelText(need ? OutOf(medal->Exp, *need) : "Max");
  Find<Checkbox>("Panel/Buttons/LevelUp/Max").SetChecked(m_isMax);
  m_Anim = true;

  if (medal->Level > m_OldLevel) {
    // The bar fills in a time equal to the part still empty, 0.75 when it starts at 0.25, and
    // OnBarFull takes over with the first level gained.
    TweenSlider(m_Bar, 1 - from, 1).OnFinished(WhileOpen(&MedalInfo::OnBarFull, m_OldLevel + 1));
    return;
  }
  // With no level gained, the bar goes straight to the new experience.
  const double to = Fraction(medal->Exp, NeedExp(m_TableId, medal->Level).value_or(0));
  TweenSlider(m_Bar, to, to).OnFinished(WhileOpen(&MedalInfo::OnAnimEnd));
}

// Plays the arrival at one level. Growing from 3 to 5, it runs with 4, fills the bar once more,
// runs with 5 and then moves to the experience left over.
void MedalInfo::OnBarFull(int level) {
  const auto [hero, medal] = RecordsOf(m_HeroId, m_TableId);
  // Ending here clears m_Anim, which would otherwise go on blocking both upgrades.
  if (!medal) return OnAnimEnd();
  Find<Label>("Panel/Info/Attr").SetLabelText(Util::GetMedalAttr(m_TableId, level, m_HeroId));
  Find<Label>("Panel/Info/Lv").SetLabelText(LevelText(level));
  m_Bar.SetValue(0);

  const Object card = m_ItemScript ? m_ItemScript->Root() : Object();
  // Several levels can follow each other quickly, so the previous effect is removed before a new
  // one takes its name.
  card.FindOptional(kLevelEffectName).DestroyImmediate();
  const Object effect = ResourceManager::InstantiateGameObjectFromResource(kLevelEffect, card);
  effect.SetName(kLevelEffectName);
  effect.SetLocalPosition(kLevelEffectOffset);
  SoundManager::PlaySound(kLevelSound);

  if (level < medal->Level) {
    TweenSlider(m_Bar, 1, 1).OnFinished(WhileOpen(&MedalInfo::OnBarFull, level + 1));
  } else if (m_isMax) {
    // The top level has no further need to measure against, so the bar is simply set full.
    m_Bar.SetValue(1);
    OnAnimEnd();
  } else {
    const double to = Fraction(medal->Exp, NeedExp(m_TableId, medal->Level).value_or(0));
    TweenSlider(m_Bar, to, to).OnFinished(WhileOpen(&MedalInfo::OnAnimEnd));
  }
}

void MedalInfo::OnAnimEnd() { m_Anim = false; }

void MedalInfo::OnClickStarUp() {
  if (m_Anim) return ShowPrompt(kStillGrowing);
  const auto [hero, medal] = RecordsOf(m_HeroId, m_TableId);
  const MedalAttributeRow* const level = medal ? medal->Data() : nullptr;
  if (!level) return;
  const int kind = MedalKind(m_TableId);
  const MedalStarRow* const star = TableManager::GetMedalStarData(kind, medal->StarLv);
  // The same test makes Init show Max, so at the top grade the click does nothing.
  if (!star || TABLE::IsInvalid(star->needNum)) return;
  const ItemRow* const item = TableManager::TableItem().GetElement(star->needNum.field1);
  if (!item) return;
  const MedalStarRow* next = TableManager::GetMedalStarData(kind, medal->StarLv + 1);
  // If the next grade has no row, the current one fills its place and the prompt shows equal
  // growth before and after.
  if (!next) next = star;

  // The ids are bound to the prompt, so a confirmation applies to the medal it described even if
  // Init has since shown another one.
  ShowPrompt(kConfirmStarUp, Callback(&MedalInfo::OnConfirmStar, m_HeroId, m_TableId),
             star->needNum.field2, item->Name, level->name, medal->StarLv + 1,
             GrowthText(star->growing), GrowthText(next->growing),
             Util::GetMedalAttrName(m_TableId),
             Util::GetMedalAttrValue(m_TableId, medal->Level, star->maxStar),
             Util::GetMedalAttrValue(m_TableId, medal->Level, next->maxStar));
}

void MedalInfo::OnConfirmStar(PromptButton button, int heroTableId, int medalId) {
  if (button != PromptButton::Confirm) return;
  // The hero is looked up again because the answer comes later, and because the message needs its
  // HeroId, not the table id.
  if (const HeroRef hero = DataHero::Instance().GetHeroByTableId(heroTableId)) {
    GGameClientMessages::OnUpgradeMedalStar(hero->HeroId, medalId);
  }
}

void MedalInfo::OnClickCloseInfo() {
  // Closing during the growth stops the bar and redraws the card with the medal's present level
  // and stars, skipping the levels not yet played.
  if (m_Anim) {
    Tween(m_Bar, TweenKind::Slider).Stop();
    if (const auto [hero, medal] = RecordsOf(m_HeroId, m_TableId); medal && m_ItemScript) {
      m_ItemScript->Init(m_HeroId, m_TableId, medal->Level, medal->StarLv, true);
    }
  }
  m_List.SetActive(false);
  // Only Confirm is hidden here; the other two buttons come back through ShowButtons in Init.
  Find("Panel/Buttons/Confirm").SetActive(false);
  m_Anim = false;
  ResetSlides();
  GameUI::closeUI(UI_MEDALINFO);
}

}  // namespace drossmere
