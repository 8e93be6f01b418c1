/*
 * Fills the dressing screen from the selected hero's tab. OnStart makes the worn cells once; each
 * OnShow grows the bag, rebuilds the tabs and checks the first, which leads to OnCheckHero. That
 * method sets m_CurPage and m_HeroInfo, and the model, the worn pieces, the stars and the bag are
 * then drawn from these two. The cells are reused: a change of hero gives them new contents rather
 * than making new ones.
 */
#include "UI/Hero/Hero.h"

#include "Config/Rows.h"
#include "Config/Screens.h"
#include "UI/Hero/GearRules.h"
#include "UI/Hero/HeroAttr.h"
#include "UI/Hero/PackItem.h"
#include "host/Common.h"
#include "host/LuaManager.h"
#include "host/Tween.h"

namespace drossmere {

namespace {

constexpr double kFightingSeconds = 0.5;
constexpr BoxCollider kModelTapArea{.center = {0, 2.5, 0}, .size = {3, 5, 0}};

std::string_view PartName(EQUIPPART part) {
  switch (part) {
    case EQUIPPART::Weapon:
      return "Weapon";
    case EQUIPPART::Hat:
      return "Hat";
    case EQUIPPART::Jacket:
      return "Jacket";
    case EQUIPPART::Trousers:
      return "Trousers";
    case EQUIPPART::Shoe:
      return "Shoe";
    case EQUIPPART::Accessories:
      return "Accessories";
  }
  return "";
}

/// Sorted by name, the worn cells read hat, jacket, trousers, shoes, weapon and the three rings.
std::string WornCellName(EQUIPPART part, std::size_t ring) {
  // The leading digit sets the order and the ring's index separates the three: "6(Accessories0)"
  // comes before "6(Accessories1)".
  if (part == EQUIPPART::Accessories) return Join(6, "(", PartName(part), ring, ")");
  // Weapon takes 5 whatever its own value is; the other parts sort by theirs.
  const int order = part == EQUIPPART::Weapon ? 5 : static_cast<int>(part);
  return Join(order, "(", PartName(part), ")");
}

std::shared_ptr<PackItem> AddCell(Grid grid, Object cellTemplate, PackItem::Place place,
                                  std::string_view name = {}) {
  auto cell = std::make_shared<PackItem>();
  // The place is set before the cell is attached, so that it is known to whatever runs on
  // attaching.
  cell->m_Type = place;
  LuaManager::AddComponent(cell, AddRow(grid, cellTemplate, name));
  return cell;
}

}  // namespace

void Hero::OnStart() {
  m_HeroInfo = nullptr;
  m_WornCells.clear();
  m_Rings = {};
  m_BagCells.clear();
  m_EquipBagCount = 0;
  m_WornGrid = Find<Grid>("Panel/Equip/Grid");
  m_Bag = Find<ScrollPanel>("Panel/Bag");
  m_BagGrid = Find<Grid>("Panel/Bag/Grid");
  m_TabGrid = Find<Grid>("Panel/Tabs");
  m_ModelParent = Find("Panel/Model");
  m_Fighting = Find<Label>("Panel/Fighting/Value");
  m_Fighting.SetLabelText("0");
  BindClick("Panel/Bg/Close", &Hero::OnClickClose);
  BindClick("Panel/AttrButton", &Hero::OnClickHeroAttr);
  MakeWornCells();
}

void Hero::MakeWornCells() {
  const Object cellTemplate = Find("Panel/Equip/Cell");
  for (const EQUIPPART part : Common::kEquipParts) {
    const int cells = part == EQUIPPART::Accessories ? 3 : 1;
    for (std::size_t ring = 0; ring < static_cast<std::size_t>(cells); ++ring) {
      auto cell =
          AddCell(m_WornGrid, cellTemplate, PackItem::Place::Worn, WornCellName(part, ring));
      cell->SetEquipImageBg(part);
      if (part == EQUIPPART::Accessories) {
        // The rings share one part, so they are kept by index; a map keyed by part could hold only
        // one of them.
        m_Rings[ring] = cell;
      } else {
        m_WornCells[part] = cell;
      }
    }
  }
  // The names decide the places, so the grid is laid out once all cells are in.
  m_WornGrid.Reposition();
}

void Hero::OnShow() {
  // The last selection is dropped on each opening, so the bag cannot be filled for a hero chosen
  // earlier.
  m_CurPage = -1;
  m_HeroInfo = nullptr;
  // FillBag writes only to cells that exist, so the bag must have grown before the first tab is
  // checked.
  SizeBag();
  ShowTabs();
  // Choosing the first hero fills the bag for that hero.
  if (!m_HeroInfo) FillBag();
}

void Hero::SizeBag() {
  const Object cellTemplate = Find("Panel/Bag/Cell");
  GrowBag(m_BagCells, [&] {
    auto cell = AddCell(m_BagGrid, cellTemplate, PackItem::Place::Bag);
    m_Bag.DragWith(cell->Root());
    ++m_EquipBagCount;
    return cell;
  });
  m_BagGrid.Reposition();
}

// Entry k of the bag has cell k; the stone follows the bag's entries.
void Hero::FillBag() {
  std::vector<ItemRef> entries = DataItem::Equips();
  const ItemRef stone = DataItem::GetItemByTableId(ITEM_ID::ITEM_STRENGTHEN);
  if (stone) entries.push_back(stone);
  for (std::size_t k = 0; k < m_BagCells.size(); ++k) {
    // Cells beyond the last entry get no row and are cleared, which also wipes what an earlier
    // hero or a fuller bag left there.
    const ItemRow* const row = k < entries.size() ? entries[k]->Data() : nullptr;
    // A piece that is hidden leaves its own cell empty, and the entries after it keep theirs. The
    // stone skips the hero check, and while no hero is selected only pieces without a limit pass
    // it.
    const bool shown =
        row && row->Type != ITEMTYPE::Medal && (entries[k] == stone || IsForHero(*row, m_CurPage));
    m_BagCells[k]->Init(shown ? entries[k] : nullptr, m_HeroInfo.get());
  }
  m_BagGrid.Reposition();
}

void Hero::ShowTabs() {
  Checkbox first;
  FillGrid(
      m_TabGrid, Find("Panel/Tab"), DataHero::Instance().Heros,
      [](const HeroRef& hero) { return Join("Hero_", hero->TableId); },
      [&](Object row, const HeroRef& hero) {
        const HeroRow* const data = hero->Data();
        const auto tab = row.GetComponent<Checkbox>();
        tab.FindChild<Label>("Name").SetLabelText(data ? data->Name : "");
        tab.OnChange(Callback(&Hero::OnCheckHero, hero->TableId));
        if (!first) first = tab;
      });
  // Checking the tab runs OnCheckHero, so this waits until the whole grid is filled.
  first.SetChecked(true);
}

void Hero::OnCheckHero(bool checked, int tableId) {
  // Changing tabs also reports the one that was left; only the newly checked one counts. The host
  // calls this method too, possibly while the screen has no root.
  if (!checked || !Root()) return;
  m_CurPage = tableId;
  // The hero is looked up again on each call, so a repeated call for the same id shows the present
  // equipment.
  m_HeroInfo = DataHero::Instance().GetHeroByTableId(tableId);
  if (!m_HeroInfo) return;
  ShowModel();
  FillWorn();
  Util::PlayAnimation(Find("Panel/Fighting"));
  ShowStars(Find("Panel/Stars"), m_HeroInfo->Star);
  TweenNumber(m_Fighting, kFightingSeconds, m_HeroInfo->Fighting);
  FillBag();
}

void Hero::ShowModel() {
  m_ModelParent.ClearChildren();
  const Object model = m_HeroInfo->InitializeHeroModel(m_ModelParent);
  model.SetCollider(kModelTapArea);
  BindClick(model, &Hero::OnClickModel, m_HeroInfo->TableId);
}

void Hero::FillWorn() {
  // All worn cells are emptied first, since the loop below visits only pieces that are worn and
  // one taken off would otherwise stay on show.
  for (const auto& [part, cell] : m_WornCells) cell->Init(nullptr, nullptr);
  for (const auto& ring : m_Rings) ring->Init(nullptr, nullptr);
  for (const auto& [key, piece] : m_HeroInfo->Equips()) {
    // Division and remainder round towards zero, so a key of -3 would otherwise pass as slot 0.
    if (key < 0) continue;
    // The last digit of a key is the part and the rest is the slot: 21 means part 1 in slot 2. The
    // slot matters only for the rings, and a slot or part without a cell is passed over.
    const auto part = static_cast<EQUIPPART>(key % 10);
    const int slot = key / 10;
    if (part == EQUIPPART::Accessories) {
      if (slot >= 0 && slot < std::ssize(m_Rings)) {
        m_Rings[static_cast<std::size_t>(slot)]->Init(piece, nullptr);
      }
    } else if (const auto cell = m_WornCells.find(part); cell != m_WornCells.end()) {
      cell->second->Init(piece, nullptr);
    }
  }
}

void Hero::OnClickModel(int tableId) { PlayHeroVoice(tableId); }

void Hero::OnClickHeroAttr() { Open<HeroAttr>().Init(m_CurPage); }

}  // namespace drossmere
