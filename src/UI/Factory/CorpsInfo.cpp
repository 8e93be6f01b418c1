/*
 * Shows one corps type with its stats, its model and the types it is strong or weak against, and
 * explains a stat in a tip when it is clicked. Init looks up the row for the current level and
 * redraws the window from it. It must follow OnStart, which clears m_Data and finds the tip. The
 * attack and armour tips depend on m_Data, while those for HP and range have fixed texts.
 */
#include "UI/Factory/CorpsInfo.h"

#include <cstddef>
#include <vector>

#include "Config/Rows.h"
#include "Config/Units.h"
#include "UI/Corps/CorpsLooks.h"
#include "host/Util.h"
#include "host/stores/CorpsAttribute.h"

namespace drossmere {

namespace {

constexpr std::size_t kMostMatchUps = 5;

// How high the tip stands for each stat.
constexpr int kAttackTipY = 0;
constexpr int kArmorTipY = -45;
constexpr int kHpTipY = 40;
constexpr int kRangeTipY = -85;

/// The base rows of the first few types that have `value` in `column`.
template <class Value>
std::vector<const CorpsRow*> TypesWith(Value UnitRow::*column, Value value) {
  std::vector<const CorpsRow*> types;
  for (const CorpsRow& row : TableManager::TableCorps().Datas()) {
    // Rows of higher levels share the type's figures block, so just ids that are multiples of
    // kCorpsIdStep count, which lists a type once.
    if (row.index % kCorpsIdStep == 0 && row.*column == value) types.push_back(&row);
    // With seven matching types, the first five in table order are returned.
    if (types.size() == kMostMatchUps) break;
  }
  return types;
}

}  // namespace

void CorpsInfo::OnStart() {
  m_Data = nullptr;
  m_Tip = Find("Panel/RightInfo/InfoTips");
  BindClick("Panel/Bg/Close", &CorpsInfo::OnClickClose);
  BindClick("Panel/RightInfo/info1", &CorpsInfo::OnClickAttack);
  BindClick("Panel/RightInfo/info2", &CorpsInfo::OnClickArmor);
  BindClick("Panel/RightInfo/info3", &CorpsInfo::ShowTip, kHpTipY, "HpInfoTips");
  BindClick("Panel/RightInfo/info4", &CorpsInfo::ShowTip, kRangeTipY, "SpaceInfoTips");
  BindClick(m_Tip, &CorpsInfo::HideTip);
}

void CorpsInfo::Init(int tableId) {
  // Unlike the institute's figure, this level counts the steps gained by advancing.
  const int level = CorpsAttribute::GetCorpsLevel(tableId);
  // A level's row lies that many ids after the base row: level 7 reads tableId + 7. This is why
  // `tableId` must be the base id.
  const CorpsRow* corps = TableManager::TableCorps().GetElement(tableId + level);
  // Returning before anything is changed keeps the window and m_Data on the type shown before.
  if (!corps) return;
  // Points at the table's own row and does not own it.
  m_Data = corps;

  Find<Label>("Panel/ModelTable/lv").SetLabelText(Join("Lv:", level));
  Find<Label>("Panel/Bg/Title/TitleText").SetLabelText(corps->Name);
  Find<Sprite>("Panel/ModelTable/bingzhong/Sprite1").SetSpriteName(corps->Image);
  Find<Label>("Panel/ModelTable/text").SetLabelText(corps->Property);
  ShowStats(*corps);

  // The old model goes first, so that a second Init does not leave two models in the same place.
  m_Model.DestroyImmediate();
  m_Model = AddCorpsModel(Find("Panel/ModelTable"), *corps);
  m_Model.SetLocalScale({50, 50, 1});
  m_Model.SetLocalPosition({-180, -150, -10});

  ShowMatchUps(*corps);
}

void CorpsInfo::ShowStats(const CorpsRow& corps) {
  const Object stats = Find("Panel/RightInfo");
  stats.FindChild<Label>("info1/Label").SetLabel(AttackTypeName(corps.AttackType), corps.Attack);
  stats.FindChild<Label>("info2/Label").SetLabel(ArmorTypeName(corps.ArmorType), corps.Armor);
  stats.FindChild<Label>("info3/Label").SetLabel(corps.Hp);
  stats.FindChild<Label>("info4/Label").SetLabel(corps.AttackDistance);
  ShowUnitTypeIcons(stats.FindChild<Sprite>("info1/Sprite"),
                    stats.FindChild<Sprite>("info2/Sprite"), corps);
}

void CorpsInfo::ShowMatchUps(const CorpsRow& corps) {
  const Object iconTemplate = Find("Panel/IconTroopTable");
  const auto fill = [](Object icon, const CorpsRow* type) {
    icon.SetName(Join("Icon", type->index));
    icon.FindChild<Sprite>("Icon").SetSpriteName(type->Image);
  };
  // The upper grid starts from this type's attack and looks for the armour it is good against. The
  // lower grid goes the other way, from this type's armour to the attack that is good against it.
  const ARMOR_TYPE beaten = TableManager::GetRestrainByAtkType(corps.AttackType);
  FillGrid(Find<Grid>("Panel/RightInfo/UpGrid"), iconTemplate,
           TypesWith(&UnitRow::ArmorType, beaten), fill);
  const ATTACK_TYPE feared = TableManager::GetPassiveRestrainByDefType(corps.ArmorType);
  FillGrid(Find<Grid>("Panel/RightInfo/BottomGrid"), iconTemplate,
           TypesWith(&UnitRow::AttackType, feared), fill);
}

void CorpsInfo::OnClickAttack() {
  // The text depends on the attack type shown at the time of the click, so the key is built here
  // and not bound in OnStart. Before a successful Init there is no type and the click does
  // nothing.
  if (m_Data) ShowTip(kAttackTipY, Join("AtkInfoTips_", static_cast<int>(m_Data->AttackType)));
}

void CorpsInfo::OnClickArmor() {
  if (m_Data) ShowTip(kArmorTipY, Join("DefInfoTips_", static_cast<int>(m_Data->ArmorType)));
}

// One tip object serves the four stats, moved to the height of the stat clicked. The key is used
// up before returning, so callers may pass a temporary string.
void CorpsInfo::ShowTip(int y, std::string_view textKey) {
  m_Tip.SetActive(true);
  m_Tip.FindChild("Left").SetActive(true);
  m_Tip.FindChild("Right").SetActive(false);
  m_Tip.SetLocalPositionY(y);
  m_Tip.FindChild<Label>("Label").SetLabelText(Util::GetStringManager(textKey));
}

void CorpsInfo::HideTip() { m_Tip.SetActive(false); }

}  // namespace drossmere
