/*
 * Works out the figures of the player's heroes from their base row, stars, strengthening and worn
 * equipment, and sums them up as a fighting value. That value is stored on the hero, so whoever
 * changes growth or equipment has to refresh it. Most figures are looked up by table id among the
 * owned heroes, which means that a hero must be in the list before its figures can be worked out.
 * New heroes and rises in level also pass through the granting of free medals.
 */
#include "headless/state/Heroes.h"

#include <algorithm>
#include <cmath>

#include "Config/Amounts.h"
#include "Config/Looks.h"
#include "headless/state/Equipment.h"
#include "headless/state/Items.h"
#include "headless/state/Loader.h"
#include "headless/state/Player.h"
#include "host/Common.h"
#include "host/ResourceManager.h"
#include "host/TABLE.h"
#include "host/stores/DataPassiveBuff.h"
#include "host/tables/Medals.h"

namespace drossmere {

namespace headless {

void LoadHeroes(Loader& load) {
  load.Table<HeroStarRow>("TableHeroInforce");
  load.Table<HeroStepRow>("TableHeroInforceLv");
  load.Table<HeroCallRow>("TableHeroCall");
  load.Table<ItemStrengthenRow>("TableItemStrengthen");
  // Comes last because the values need the rows above. Heroes, items and equipment must have been
  // loaded by then as well.
  for (const HeroRef& hero : DataHero::Instance().Heros) RefreshFighting(*hero);
}

namespace {

const HeroStepRow* StepRow(int tableId, int steps) {
  return TableManager::TableHeroInforceLv().GetElement(HeroStepId(tableId, steps));
}

const HeroStarRow* StarRow(int tableId, int star) {
  return TableManager::TableHeroInforce().GetElement(HeroStarId(tableId, star));
}

/// What the stars below the present one gave: their full strengthening and the star itself.
std::array<double, 3> GrowthOfEarlierStars(const PlayerHeroInfo& hero) {
  std::array<double, 3> growth{};
  // A hero of star 2 collects the rows of stars 0 and 1; the strengthening of star 2 itself is
  // held in the hero's own values.
  for (int star = 0; star < hero.Star; ++star) {
    const HeroStarRow* const row = StarRow(hero.TableId, star);
    if (!row) continue;
    // Each attribute has its own limit of steps, so three different rows may be needed. The row at
    // the limit stands for the whole strengthening of that star.
    const HeroStepRow* const hp = StepRow(hero.TableId, row->hplimit);
    const HeroStepRow* const atk = StepRow(hero.TableId, row->attacklimit);
    const HeroStepRow* const def = StepRow(hero.TableId, row->defenlimit);
    growth[0] += (hp ? hp->hp : 0) + row->Hp;
    growth[1] += (atk ? atk->atk : 0) + row->Atk;
    growth[2] += (def ? def->def : 0) + row->Def;
  }
  return growth;
}

}  // namespace

int FightingOf(const PlayerHeroInfo& hero) {
  // Reads the owned hero with this table id, not `hero` itself. One that is not in the list gets
  // zeros and so a value of 0.
  const auto [hp, attack, armour, critical] =
      DataHero::Instance().GetHeroShowDataByTableId(hero.TableId);
  // Health 1000, attack 50, armour 20 and critical 500 make 100 + 100 + 60 + 5 = 265. Fractions
  // are dropped once, from the sum.
  return static_cast<int>(std::floor(hp / 10 + attack * 2 + armour * 3 + critical / 100));
}

void RefreshFighting(PlayerHeroInfo& hero) { hero.Fighting = FightingOf(hero); }

HeroRef AddHero(int tableId) {
  auto& heroes = DataHero::Instance().Heros;
  const auto hero = std::make_shared<PlayerHeroInfo>();
  // The new id is one above the highest owned.
  for (const HeroRef& owned : heroes) hero->HeroId = std::max(hero->HeroId, owned->HeroId);
  ++hero->HeroId;
  hero->TableId = tableId;
  // The hero has to join the list first, since both calls below find it there.
  heroes.push_back(hero);
  GrantFreeMedals();
  RefreshFighting(*hero);
  return hero;
}

void GrantFreeMedals() {
  const int level = PlayerInfo::Instance().Level;
  // A medal is free when its price is invalid, and it is given once the player's level reaches
  // `openLev`.
  for (const MedalAttributeRow& medal : TableManager::TableMedalAttribute().Datas()) {
    // Only a medal's head row says from which level it opens.
    if (TABLE::IsInvalidInt32(medal.openLev) || !TABLE::IsInvalid(medal.OpenNeedMoney) ||
        medal.openLev > level)
      continue;
    for (const HeroRef& hero : DataHero::Instance().Heros) {
      // Skipping medals already held makes it harmless to call this again after each rise in
      // level.
      if (hero->GetMedalInfo(medal.index)) continue;
      auto granted = std::make_shared<HeroMedalInfo>();
      granted->TableId = medal.index;
      hero->Medals.push_back(std::move(granted));
    }
  }
}

}  // namespace headless

using namespace headless;

const HeroRow* PlayerHeroInfo::Data() const {
  return TableManager::TableHero().GetElement(TableId);
}

// The top star has a row of its own, which no strengthening reads.
const HeroStarRow* PlayerHeroInfo::StarData() const {
  // Null at the top star, which is known by the next star having no row. With rows 0 to 5, star 4
  // gives its row and star 5 gives null.
  return StarRow(TableId, Star + 1) ? StarRow(TableId, Star) : nullptr;
}

// Stars beyond the last model keep the last.
Object PlayerHeroInfo::InitializeHeroModel(Object parent, std::optional<int> star) const {
  const HeroRow* const row = Data();
  // Also guards the call to `back()` below, which needs at least one model.
  if (!row || row->Bone.empty()) return {};
  // A caller may ask for another star than the hero has; the model's name then carries that star.
  const int grade = star.value_or(Star);
  const std::string* const found = row->FindModel(grade);
  const Object model = AddModel(parent, found ? *found : row->Bone.back());
  model.SetName(Join("Hero_", TableId, "_Star", grade));
  return model;
}

std::map<int, ItemRef> PlayerHeroInfo::Equips() const {
  std::map<int, ItemRef> worn;
  const Equipment& equipment = Store<Equipment>();
  for (const auto& [itemId, heroId] : equipment.wearers) {
    // Wearers are recorded by the hero's table id, not by `HeroId`.
    const ItemRef piece = heroId == TableId ? FindItem(itemId) : nullptr;
    const ItemRow* const row = piece ? piece->Data() : nullptr;
    if (!row) continue;
    const auto ring = equipment.ringSlots.find(itemId);
    const int slot = ring == equipment.ringSlots.end() ? 0 : ring->second;
    // A piece of part 4 in slot 2 gets key 24. The last digit is the part, so parts must stay
    // below 10 for keys not to collide.
    worn[slot * 10 + static_cast<int>(row->ItemPart)] = piece;
  }
  return worn;
}

HeroRef DataHero::GetHeroInfo() const { return Heros.empty() ? nullptr : Heros.front(); }

HeroRef DataHero::GetHeroByTableId(int tableId) const {
  for (const HeroRef& hero : Heros) {
    if (hero->TableId == tableId) return hero;
  }
  return nullptr;
}

std::array<double, 3> DataHero::GetHeroShowDataByTableIdNotEquip(int tableId) const {
  const HeroRef hero = GetHeroByTableId(tableId);
  const HeroRow* const row = hero ? hero->Data() : nullptr;
  if (!row) return {};
  const auto [hp, atk, def] = GrowthOfEarlierStars(*hero);
  // Base row, earlier stars and the strengthening within the present star add up here, without
  // equipment.
  return {row->Hp + hp + hero->HpValue, row->Attack + atk + hero->AtkValue,
          row->Armor + def + hero->DefValue};
}

std::array<double, 4> DataHero::GetHeroShowDataByTableId(int tableId) const {
  const HeroRef hero = GetHeroByTableId(tableId);
  const HeroRow* const row = hero ? hero->Data() : nullptr;
  if (!row) return {};
  auto [hp, attack, armour] = GetHeroShowDataByTableIdNotEquip(tableId);
  for (const auto& [slot, piece] : hero->Equips()) {
    const ItemRow* const item = piece->Data();
    const EquipAttrRow* const attr =
        item ? Store<ConfigTable<EquipAttrRow>>().GetElement(item->Attr) : nullptr;
    // A piece without an attribute row adds nothing, but the others still count.
    if (!attr) continue;
    // Each piece is scaled by its own level, as in the attribute text: a base of 50 at level 3
    // adds 65.
    hp += static_cast<double>(ScaleDown(attr->Hp, 10 + piece->Level, 10));
    attack += static_cast<double>(ScaleDown(attr->Attack, 10 + piece->Level, 10));
    armour += static_cast<double>(ScaleDown(attr->Armor, 10 + piece->Level, 10));
  }
  // Critical comes from the hero's row alone; neither growth nor equipment raises it.
  return {hp, attack, armour, static_cast<double>(TABLE::ValueOr(row->Critical, 0))};
}

bool DataHero::IsRecruit() const {
  // True as long as the table holds at least one hero that the player does not own.
  return std::ranges::any_of(TableManager::TableHero().Datas(),
                             [this](const HeroRow& row) { return !GetHeroByTableId(row.index); });
}

AttrBonus DataPassiveBuff::getCreatureValue(CREATURE_ENUM creature, PASSIVEBUFF_TYPE type, bool,
                                            int) {
  // Only heroes have buffs here; other creatures, and heroes without a buff of this type, get an
  // empty bonus.
  if (creature != CREATURE_ENUM::HERO || type == PASSIVEBUFF_TYPE::NONE) return {};
  const auto& buffs = Store<Standing>().heroBuffs;
  const auto found = buffs.find(type);
  return found == buffs.end() ? AttrBonus{} : found->second;
}

}  // namespace drossmere
