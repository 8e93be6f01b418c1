#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Config/Screens.h"
#include "headless/driver/Game.h"
#include "headless/state/Gates.h"
#include "headless/state/Items.h"
#include "headless/state/Player.h"
#include "headless/state/Rules.h"
#include "host/Common.h"
#include "host/tables/ConfigTable.h"

namespace drossmere {

void PrintTo(const Vector3& vector, std::ostream* out);
void PrintTo(const Color& color, std::ostream* out);

namespace headless {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Strings = std::vector<std::string>;

/// The sample data, parsed once.
std::shared_ptr<const Assets> SampleAssets();

/// A fresh game with a sample player. A test sets the rows and the state that its figures come
/// from, and fails on any fault, logged error or warning that it has not taken from the journal.
class GameTest : public testing::Test {
 protected:
  explicit GameTest(std::string_view player = "veteran");
  explicit GameTest(std::shared_ptr<const Assets> assets, std::span<const WindowConfig> configs,
                    std::span<const RegistryList> registry);
  ~GameTest() override;

  template <class Row>
  static ConfigTable<Row>& Table() {
    return Store<ConfigTable<Row>>();
  }

  /// A row to change; it is added if the table lacks it.
  template <class Row>
  static Row& EditRow(int id) {
    const Row* const existing = Table<Row>().GetElement(id);
    Row row = existing ? *existing : Row{};
    row.index = id;
    return Table<Row>().Put(std::move(row));
  }

  /// A buff to costs and times, or a privilege.
  static void SetBuff(PASSIVEBUFF_TYPE buff, int percent) {
    Store<Standing>().buffs[buff] = percent;
  }
  /// A buff to the heroes' attributes.
  static void SetHeroBuff(PASSIVEBUFF_TYPE buff, AttrBonus bonus) {
    Store<Standing>().heroBuffs[buff] = bonus;
  }
  /// What the stand-in asks for a missing unit of an item.
  static void SetShortfallPrice(int itemId, Int2 price) {
    Store<ShortfallPrices>().byItem[itemId] = price;
  }
  /// A label's font size, which is its scale.
  static void SetFontSize(Object label, double size) { label.SetLocalScale({size, size, 1}); }

  // A gate or a range that `Common` names is set as `Gates().WORLD_CHAR_OPEN_LEVEL = 30;`.

  /// The stand-in server's own figures, to change: `StandIn().warPointsPerFight = 170;`.
  static StandInRules& StandIn() { return Store<StandInRules>(); }

  /// Holds back the server's answers, or lets them through again.
  void HoldAnswers(bool hold = true);

  /// Taps the control `taps` times while the server's answers are held, then lets them through
  /// and settles: what a player who taps fast on a slow line does.
  void TapWhileAnswersAreHeld(std::string_view path, int taps);

  Game game;
  PlayerInfo& player = PlayerInfo::Instance();
};

}  // namespace headless

}  // namespace drossmere
