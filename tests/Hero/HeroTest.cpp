/*
 * Checks the hero window, the rules that size and sort its bag, and the attribute window. The
 * fixtures replace the sample heroes and items with a few known ones; Own puts an item in the
 * inventory and Wear assigns it to a hero. Opening the window then spreads the items over worn
 * cells and bag cells, which the tests read as columns of pictures, slots and hints. State set
 * after opening shows only once the window is filled again.
 */
#include "UI/Hero/GearRules.h"
#include "UI/Hero/Hero.h"
#include "UI/Hero/HeroAttr.h"
#include "headless/state/Equipment.h"
#include "headless/state/Heroes.h"
#include "headless/state/Medals.h"
#include "host/stores/DataHero.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

constexpr int kAda = 40;
constexpr int kBo = 41;
constexpr int kSabre = 900;
constexpr int kCoat = 901;
constexpr int kRing = 902;
constexpr int kMedal = 903;
constexpr int kShard = 904;
constexpr const char* kBag = "Panel/Bag/Grid";
constexpr const char* kWorn = "Panel/Equip/Grid";

/// Two heroes and an empty bag of 100 places: a sabre for anyone, a coat for Ada alone.
class HeroTest : public GameTest {
 protected:
  HeroTest() {
    Store<Inventory>().items.clear();
    // Clears wearers and ring slots as well, since entries from the sample player would otherwise
    // remain.
    Store<Equipment>() = {};
    Store<Equipment>().bagCount = 100;
    DataHero::Instance().Heros.clear();
    for (const auto& [id, name] : {std::pair{kAda, "Ada"}, {kBo, "Bo"}}) {
      EditRow<HeroRow>(id).Name = name;
      const HeroRef hero = AddHero(id);
      // Ada's power is 400 and Bo's 410, so the two can be told apart on screen.
      hero->Fighting = id * 10;
    }
    AddPiece(kSabre, "sabre", EQUIPPART::Weapon, 3);
    AddPiece(kCoat, "coat", EQUIPPART::Jacket, 2).HeroLimite = kAda;
    AddPiece(kRing, "ring", EQUIPPART::Accessories, 1);
    EditRow<ItemRow>(kMedal).Type = ITEMTYPE::Medal;
    ItemRow& shard = EditRow<ItemRow>(kShard);
    shard.Image = "shard";
    shard.Quality = 2;
    shard.Type = ITEMTYPE::Equip_Debris;
    // Five shards make a sabre.
    shard.Debris = {kSabre, 5};
  }

  // Clears any hero limit, so the piece fits everyone; the row is returned for a caller that wants
  // to bind it, as the coat does.
  static ItemRow& AddPiece(int id, std::string_view image, EQUIPPART part, int quality) {
    ItemRow& row = EditRow<ItemRow>(id);
    row.Image = image;
    row.Type = ITEMTYPE::Equip;
    row.ItemPart = part;
    row.Quality = quality;
    row.HeroLimite = 0;
    return row;
  }

  // Relies on the granted item being the last of the inventory, and sets its number afterwards, so
  // that a count of 0 is possible too.
  static ItemRef Own(int tableId, int number = 1) {
    GrantItem(tableId);
    Store<Inventory>().items.back()->Number = number;
    return Store<Inventory>().items.back();
  }

  // A ring slot of 0 writes no slot entry at all, which is how an item without a known slot looks.
  static void Wear(const ItemRef& piece, int heroId, int ringSlot = 0) {
    Store<Equipment>().wearers[piece->ItemId] = heroId;
    if (ringSlot > 0) Store<Equipment>().ringSlots[piece->ItemId] = ringSlot;
  }

  void OpenHeroes() {
    GameUI::openUI(UI_HERO);
    game.Settle();
  }

  /// The pictures of the bag's filled cells, in the order shown.
  std::vector<std::string> BagPictures() const {
    std::vector<std::string> pictures = game.Column(kBag, "Item/Icon");
    std::erase(pictures, "");
    return pictures;
  }
};

// The rows follow 25 plus the entries rounded down to a multiple of five: 7 gives 25 + 5 = 30. The
// capacity then cuts this off, so 15 entries give 40, or 38 where only 38 places exist.
TEST(BagCellCountTest, AddsFiveAboveTheNextMultipleOfFiveUpToTheCapacity) {
  const struct {
    int entries, capacity, cells;
  } cases[]{{0, 100, 25},  {5, 100, 30}, {7, 100, 30}, {10, 100, 35},
            {15, 100, 40}, {15, 38, 38}, {10, 32, 32}, {7, 32, 30}};
  for (const auto& [entries, capacity, cells] : cases) {
    EXPECT_EQ(BagCellCount(entries, capacity), cells) << entries << " of " << capacity;
  }
}

// The digits are 9 minus the quality, then the type, then the part, so names in ascending order
// put better items first: quality 4 gives 5. An unset quality gives 0 and an unset part 9, with no
// arithmetic on the marker value.
TEST(ItemSortNameTest, PutsBetterQualityFirstAndUnsetCellsAsNineOrBest) {
  ItemRow row;
  row.Quality = 4;
  row.Type = ITEMTYPE::Equip;
  row.ItemPart = EQUIPPART::Shoe;
  EXPECT_EQ(ItemSortName(row), "item_524");
  EXPECT_EQ(ItemSortName(row, "1_"), "item_1_524");
  row.Quality = kInvalidInt32;
  row.ItemPart = static_cast<EQUIPPART>(kInvalidInt32);
  EXPECT_EQ(ItemSortName(row), "item_029");
}

TEST_F(HeroTest, WornCellsStandInSlotOrderAndShowTheirSlotWhileEmpty) {
  OpenHeroes();
  EXPECT_THAT(game.Rows(kWorn),
              ElementsAre("1(Hat)", "2(Jacket)", "3(Trousers)", "4(Shoe)", "5(Weapon)",
                          "6(Accessories0)", "6(Accessories1)", "6(Accessories2)"));
  EXPECT_THAT(game.Column(kWorn, "Slot"),
              ElementsAre("empty_helm", "empty_cloth", "empty_gloves", "empty_boots",
                          "empty_weapon", "empty_ring", "empty_ring", "empty_ring"));
}

// Only a ring's slot picks its cell: any other part has one cell, whatever slot its key names.
TEST_F(HeroTest, RingSlotsFillTheirOwnCellsAndAnUnknownSlotIsSkipped) {
  const ItemRef first = Own(kRing);
  const ItemRef third = Own(kRing);
  const ItemRef stray = Own(kRing);
  const ItemRef sabre = Own(kSabre);
  const ItemRef coat = Own(kCoat);
  // Without a slot entry the ring goes to the first ring cell; slot 2 is the third, and slot 3 has
  // no cell. The coat's slot 1 is ignored, as a jacket has a single cell.
  Wear(first, kAda);
  Wear(third, kAda, 2);
  Wear(stray, kAda, 3);
  Wear(sabre, kAda);
  Wear(coat, kAda, 1);
  OpenHeroes();
  EXPECT_THAT(game.Column(kWorn, "Item/Icon"),
              ElementsAre("", "coat", "", "", "sabre", "ring", "", "ring"));
  EXPECT_THAT(game.Column(kWorn, "Slot"), ElementsAre("empty_helm", "", "empty_gloves",
                                                      "empty_boots", "", "", "empty_ring", ""));
  // This includes the stray ring, which is shown in neither grid.
  EXPECT_THAT(BagPictures(), IsEmpty()) << "worn pieces are not in the bag";
}

TEST_F(HeroTest, BagShowsWhatTheSelectedHeroMayWearWithTheStoneFirst) {
  Own(kCoat);
  Own(kSabre);
  Own(kMedal);
  Own(kShard, 6);
  // Even a count of 0 keeps the stone in the bag.
  Own(ITEM_ID::ITEM_STRENGTHEN, 0);
  OpenHeroes();
  EXPECT_EQ(Get<Hero>().m_CurPage, kAda);
  // The sabre leads with quality 3. Coat and shard share quality 2, so their type decides between
  // them.
  EXPECT_THAT(BagPictures(), ElementsAre("whetstone", "sabre", "coat", "shard"));
  const std::vector<std::string> frames = game.Column(kBag, "Item/Bg");
  EXPECT_THAT(std::vector(frames.begin(), frames.begin() + 4),
              ElementsAre("icon_base", "icon_base03", "icon_base03", "icon_base03"))
      << "the stone alone on the plain frame";
  EXPECT_EQ(game.Rows(kBag).size(), 25U) << "the medal counts in the bag's size";
  EXPECT_THAT(game.Column(kBag, "Item/Number"), Contains("6"));
  // 6 shards are owned and 5 needed.
  EXPECT_EQ(game.Column(kBag, "Hint")[3], "hint") << "enough shards to combine";

  game.Tap("Panel/Tabs/Hero_41");
  EXPECT_EQ(Get<Hero>().m_CurPage, kBo);
  // The coat is bound to Ada and disappears for Bo.
  EXPECT_THAT(BagPictures(), ElementsAre("whetstone", "sabre", "shard"));
}

TEST_F(HeroTest, WithoutHeroesOnlyUnboundItemsShow) {
  DataHero::Instance().Heros.clear();
  Own(kCoat);
  Own(kSabre);
  // An unset limit counts as unbound, just like 0.
  EditRow<ItemRow>(kRing).HeroLimite = kInvalidInt32;
  Own(kRing);
  OpenHeroes();
  EXPECT_EQ(Get<Hero>().m_CurPage, -1);
  EXPECT_THAT(game.Rows("Panel/Tabs"), IsEmpty());
  EXPECT_THAT(BagPictures(), ElementsAre("sabre", "ring"));
  EXPECT_EQ(game.Column(kWorn, "Slot")[0], "empty_helm");
}

TEST_F(HeroTest, BagCellsAreOnlyAddedAndTheCapacityHolds) {
  for (int piece = 0; piece < 12; ++piece) Own(kSabre);
  Store<Equipment>().bagCount = 33;
  OpenHeroes();
  // Twelve entries ask for 25 + 10 = 35 cells, which the capacity cuts to 33.
  EXPECT_EQ(game.Rows(kBag).size(), 33U);
  EXPECT_EQ(BagPictures().size(), 12U);

  // Two pieces would need 25 cells only, but the window keeps the 33 it has and empties the rest.
  // An emptied cell takes a name that sorts behind every filled one.
  Store<Inventory>().items.resize(2);
  GameUI::openUI(UI_HERO);
  game.Settle();
  EXPECT_EQ(game.Rows(kBag).size(), 33U);
  EXPECT_THAT(BagPictures(), ElementsAre("sabre", "sabre"));
  EXPECT_EQ(game.Rows(kBag).back(), "zzzz");
}

TEST_F(HeroTest, ABetterPieceIsHintedAgainstTheSelectedHeroOnly) {
  const ItemRef worn = Own(kSabre);
  Wear(worn, kAda);
  // Quality 4 against the 3 of the sabre that Ada wears.
  AddPiece(kSabre + 10, "rifle", EQUIPPART::Weapon, 4);
  Own(kSabre + 10);
  OpenHeroes();
  EXPECT_EQ(game.Column(kBag, "Hint")[0], "hint");
  EXPECT_EQ(game.Column(kWorn, "Hint")[4], "") << "a worn cell compares with no hero";
}

TEST_F(HeroTest, TappingCellsOpensTheirTipsAndADressRefreshesTheSameHero) {
  Own(ITEM_ID::ITEM_STRENGTHEN, 3);
  const ItemRef sabre = Own(kSabre);
  OpenHeroes();
  game.Tap("Panel/Tabs/Hero_41");
  // The stone's cell is named 0, while the sabre's is named by its sort name.
  game.Tap(Join(kBag, "/0"));
  EXPECT_TRUE(game.IsOpen(UI_ITEMTIPS));
  // The first tip is closed before the next cell is tapped, so the later path lookups meet the
  // equipment tip.
  GameUI::closeUI(UI_ITEMTIPS);

  game.Tap(Join(kBag, "/", ItemSortName(*sabre->Data())));
  ASSERT_TRUE(game.IsOpen(UI_EQUIPTIPS));
  game.Tap("Panel/Grid/Button2");
  EXPECT_THAT(game.Requests(), ElementsAre(Call("DressEquip", kBo, sabre->ItemId)));
  // The refresh after dressing must not fall back to the first hero.
  EXPECT_EQ(Get<Hero>().m_CurPage, kBo);
  EXPECT_TRUE(game.IsChecked("UI_HERO:Panel/Tabs/Hero_41"));
  EXPECT_EQ(game.Column("UI_HERO:Panel/Equip/Grid", "Item/Icon")[4], "sabre");
  EXPECT_THAT(BagPictures(), ElementsAre("whetstone"));
}

TEST_F(HeroTest, TheModelSpeaksAndThePowerCountsUp) {
  EditRow<HeroRow>(kAda).Bone = {"Art/Model/Hero/Orlen_0"};
  OpenHeroes();
  // Gives the number time to finish counting up to 400.
  game.Wait(1);
  EXPECT_EQ(game.Text("Panel/Fighting/Value"), "400");
  game.Tap("Panel/Model/Hero_40_Star0");
  const Strings sounds = game.Sounds();
  ASSERT_EQ(sounds.size(), 1U);
  // Either of two lines may be spoken, so the test accepts both.
  EXPECT_THAT(sounds[0], testing::AnyOf(HasSubstr("hero/4001"), HasSubstr("hero/4003")));

  game.Tap("Panel/Tabs/Hero_41");
  // Checks the tween's goal and does not wait for the count to end.
  EXPECT_EQ(game.TweenOf("Panel/Fighting/Value", TweenKind::Number)->to[0], 410);
  EXPECT_THAT(game.Rows("Panel/Model"), IsEmpty()) << "Bo has no model";
}

TEST_F(HeroTest, ClosingKeepsTheSelectedHero) {
  OpenHeroes();
  game.Tap("Panel/Tabs/Hero_41");
  game.Tap("Panel/Bg/Close");
  EXPECT_FALSE(game.IsOpen(UI_HERO));
  EXPECT_EQ(Get<Hero>().m_CurPage, kBo);
  // The selection outlives closing, but opening starts again at the first hero.
  OpenHeroes();
  EXPECT_EQ(Get<Hero>().m_CurPage, kAda);
}

/// Ada with 12 % dodge, a buff of 25 % more and a buff of 10 % on attack speed.
class HeroAttrTest : public HeroTest {
 protected:
  HeroAttrTest() {
    HeroRow& ada = EditRow<HeroRow>(kAda);
    ada.Hp = 1000;
    ada.Attack = 100;
    ada.Armor = 50;
    ada.AttackDistance = 3;
    // Rates are in ten-thousandths, so 1250 shows as 12.5%.
    ada.Critical = 1250;
    // An unset cell has to show as 0% and must not enter the sums.
    ada.ImmuneCrit = kInvalidInt32;
    ada.Hit = 9000;
    ada.Dodge = 1200;
    // Only the third entry is set, and it is the one shown, as 3%.
    ada.Vampire = {0, 0, 300};
    ada.AttackSpeed = 10050;
    ada.MoveSpeed = 1.5;
    SetHeroBuff(PASSIVEBUFF_TYPE::DODGE, {.per10000 = 2500});
    SetHeroBuff(PASSIVEBUFF_TYPE::ATTACK_SPEED, {.per10000 = 1000});
    SetHeroBuff(PASSIVEBUFF_TYPE::MOVE_SPEED, {.per10000 = 1000});
  }

  std::string Value(std::string_view row) const {
    return game.Text(Join("Panel/Attr/", row, "/Value"));
  }

  /// Gives Ada a hit medal of a kind without grade rows, whose gift is unscaled: an amount, or with
  /// `per10000` a share.
  static void GiveHitMedal(int base, int perLevel, bool per10000, int level) {
    MedalGiftRow& gift = EditRow<MedalGiftRow>(kHitMedal);
    gift.attribute = "Hit";
    gift.base = base;
    gift.perLevel = perLevel;
    gift.per10000 = per10000;
    auto medal = std::make_shared<HeroMedalInfo>();
    medal->TableId = kHitMedal;
    medal->Level = level;
    DataHero::Instance().GetHeroByTableId(kAda)->Medals.push_back(medal);
  }

  static constexpr int kHitMedal = 50000;
};

TEST_F(HeroAttrTest, ShowsThirteenFiguresWithBuffsAndNoArithmeticOnAnUnsetCell) {
  Open<HeroAttr>().Init(kAda);
  EXPECT_EQ(Value("Name"), "Ada");
  EXPECT_EQ(Value("Hp"), "1000");
  EXPECT_EQ(Value("Attack"), "100");
  EXPECT_EQ(Value("Armor"), "50");
  EXPECT_EQ(Value("Range"), "3");
  EXPECT_EQ(Value("Critical"), "12.5%");
  EXPECT_EQ(Value("ImmuneCrit"), "0%");
  EXPECT_EQ(Value("Hit"), "90%");
  EXPECT_EQ(Value("Dodge"), "15%");
  EXPECT_EQ(Value("Vampire"), "3%");
  // 10050 x 1.1 is 11055, and this row drops the fraction of the percent where dodge and critical
  // keep theirs.
  EXPECT_EQ(Value("AttackSpeed"), "110%") << "floor of 110.55";
  EXPECT_EQ(Value("MoveSpeed"), "1.65");
  EXPECT_EQ(Value("Fighting"), "400");
}

TEST_F(HeroAttrTest, AMedalAddsItsGiftToItsAttribute) {
  // At level 3 the gift is 500 + 2 x 100 = 700.
  GiveHitMedal(500, 100, false, 3);
  Open<HeroAttr>().Init(kAda);
  EXPECT_EQ(Value("Hit"), "97%") << "9000 and 700 of 10000";
  EXPECT_EQ(Value("Dodge"), "15%") << "a hit medal adds no dodge";
}

TEST_F(HeroAttrTest, BuffsAndMedalsGiveAnAmountAndAShareTogether) {
  // The amount is added before the share is applied; the other order would give 1200 x 1.25 + 300
  // = 1800, or 18%.
  SetHeroBuff(PASSIVEBUFF_TYPE::DODGE, {.flat = 300, .per10000 = 2500});
  GiveHitMedal(1000, 0, true, 1);
  Open<HeroAttr>().Init(kAda);
  EXPECT_EQ(Value("Dodge"), "18.75%") << "(1200 + 300) x 1.25";
  EXPECT_EQ(Value("Hit"), "99%") << "9000 x 1.1";
}

// Tries each percent because a product of doubles can end just below a whole number: 1.15 x 100
// comes out under 115, and a plain floor would show 114%.
TEST_F(HeroAttrTest, TheAttackSpeedIsTheExactFloorForEveryWholePercentOfBuff) {
  EditRow<HeroRow>(kAda).AttackSpeed = 10000;
  Open<HeroAttr>();
  for (int percent = 0; percent <= 100; ++percent) {
    SetHeroBuff(PASSIVEBUFF_TYPE::ATTACK_SPEED, {.per10000 = 100.0 * percent});
    // The buff is read in Init, so each round has to call it again.
    Get<HeroAttr>().Init(kAda);
    EXPECT_EQ(Value("AttackSpeed"), Join(100 + percent, "%")) << percent;
  }
}

// No hero has the id -1, so Init writes nothing and the layout's placeholder texts remain.
TEST_F(HeroAttrTest, AnUnknownHeroLeavesTheLaidOutTexts) {
  Open<HeroAttr>().Init(-1);
  EXPECT_EQ(Value("Name"), "-");
  EXPECT_EQ(Value("MoveSpeed"), "0.00");
}

}  // namespace

}  // namespace drossmere::headless
