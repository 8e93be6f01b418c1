/*
 * Checks that broken game data is refused with a message that says where it is wrong. Rows of bad
 * files go through one parameterised test, which copies the sample data to a temporary folder,
 * spoils a single file there, starts a game on the copy and compares the beginning of the
 * `DataError`. Two plain tests stand beside it: one walks the sample layouts for input fields
 * without a length limit, the other hands both parsers extremely deep nesting.
 */
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "headless/state/Assets.h"
#include "headless/state/Layouts.h"
#include "tests/GameTest.h"

namespace drossmere::headless {

namespace {

namespace fs = std::filesystem;

// One way to spoil the data. `path` is relative to the data folder and also begins the expected
// message. `name` ends up in the test's name, so it must be unique and hold only characters that
// GoogleTest accepts there.
struct BadFile {
  const char* name;
  const char* path;
  const char* contents;  ///< Null removes the file.
  const char* error;
};

class MalformedData : public testing::TestWithParam<BadFile> {
 protected:
  // `fs::copy` without an overwrite option fails on files that exist already, so each case has to
  // leave no folder behind for the next.
  ~MalformedData() override { fs::remove_all(folder); }

  // The process id keeps test programs that run at the same time out of one another's copy.
  const fs::path folder = fs::path(testing::TempDir()) / Join("drossmere-data-", getpid());
};

TEST_P(MalformedData, StopsTheStartAndSaysWhere) {
  const auto [name, path, contents, error] = GetParam();
  fs::copy(Assets::SampleFolder(), folder, fs::copy_options::recursive);
  // Removing comes first so that null contents leave the file missing. Otherwise the stream
  // creates it anew, which also lets a row add a file under an unknown name, as `UnknownStore`
  // does.
  fs::remove(folder / path);
  if (contents) std::ofstream(folder / path) << contents;

  EXPECT_THAT([this] { Game(Assets::Load(folder), "new"); },
              testing::ThrowsMessage<DataError>(testing::StartsWith(Join(path, ": ", error))));
}

constexpr BadFile kBadFiles[]{
    {"Syntax", "tables/TableHead.json", "[\n{\"index\" 1}]", "parse error at line 2"},
    {"UnknownField", "tables/TableHead.json", R"([{"index": 1, "Haed": ""}])",
     "[0].Haed: there is no such field"},
    {"WrongType", "tables/TableItem.json", R"([{"index": 1, "Debris": [1, 2.5]}])",
     "[0].Debris[1]: expected a whole number"},
    {"UnsetFigure", "players/new/PlayerInfo.json", R"({"Level": null})",
     "Level: expected a whole number"},
    {"RepeatedId", "tables/TableHead.json", R"([{"index": 1}, {"index": 1}])",
     "[1]: id 1 is repeated"},
    {"RepeatedField", "tables/TableHead.json", R"([{"index": 1, "index": 2}])",
     "\"index\" is given twice"},
    {"RepeatedRecord", "players/new/City.json",
     R"({"buildings": [{"BuildId": 4}, {"BuildId": 4}]})", "id 4 is repeated"},
    {"RepeatedPrompt", "texts/Zeal.json", R"({"prompts": {"64": "Again"}})",
     "prompts.64: this id is repeated"},
    {"NegativeDiscount", "players/new/LegionShop.json", R"({"discounts": {"1": 85, "5": -10}})",
     "discounts.5: expected a number of at least 0"},
    {"TroopLevel", "players/new/Army.json", R"({"troops": {"10000": {"level": 2147483647}}})",
     "troops.10000.level: expected a number from 1 to 999"},
    {"BuildingTableId", "players/new/City.json",
     R"({"buildings": [{"BuildId": 4, "TableId": 2147483647}]})",
     "buildings[0].TableId: expected a number from 0 to 999999"},
    {"StarCount", "players/new/Campaign.json",
     R"({"stages": [{"Id": 101, "starCount": 2147483647}]})",
     "stages[0].starCount: expected a number from 0 to 3"},
    {"HugePrice", "samples/Shop.json", R"({"products": [{"index": "gold.huge", "Price": 1e300}]})",
     "products[0].Price: expected a number from 0 to 1000000"},
    {"NegativePrice", "samples/Shop.json", R"({"gifts": [{"activityId": 8, "price": -1}]})",
     "gifts[0].price: expected a number from 0 to 1000000"},
    {"MissingTable", "tables/TableExp.json", nullptr, "this file is missing"},
    {"UnknownStore", "players/new/Cty.json", "{}", "no table or store has this name"},
    {"LayoutSyntax", "layouts/Menu.xml", "<Object>\n<Label name=\"a\"></Object>", "line 2: "},
    {"LayoutKind", "layouts/Menu.xml", "<Object>\n<Lable name=\"a\"/></Object>",
     "line 2: expected a kind of widget, not \"Lable\""},
    {"LayoutAttribute", "layouts/Menu.xml", "<Object text=\"a\"/>",
     "line 1: Object does not take \"text\""},
    {"LayoutValue", "layouts/Menu.xml", "<Object active=\"no\"/>",
     "line 1: active: expected true or false"},
    {"LayoutNumber", "layouts/Menu.xml", "<Slider value=\"nan\"/>",
     "line 1: value: expected a number"},
    {"LayoutShare", "layouts/Menu.xml", "<Sprite fill=\"50\"/>",
     "line 1: fill: expected a number from 0 to 1"},
};

INSTANTIATE_TEST_SUITE_P(Files, MalformedData, testing::ValuesIn(kBadFiles),
                         [](const auto& file) { return file.param.name; });

TEST(DataTest, EveryInputFieldHasALengthLimit) {
  // A lambda cannot name itself, so it is passed in as `self`. The stated return type is what
  // allows the recursive call inside the body.
  const auto walk = [](const auto& self, const Layout& layout, const std::string& path) -> void {
    const std::string here = Join(path, "/", layout.look.name);
    if (const auto* input = std::get_if<InputState>(&layout.look.widget)) {
      EXPECT_GT(input->maxChars, 0) << here;
    }
    for (const Layout& child : layout.children) self(self, child, here);
  };
  for (const auto& [name, layout] : SampleAssets()->layouts) walk(walk, layout, name);
}

// Both texts are well formed, with 100000 openings and as many endings, so depth alone has to
// raise the error. Recursion without a limit could exhaust the stack, which ends the process
// instead of throwing.
TEST(DataTest, EndlessNestingIsAnErrorLikeAnyOther) {
  std::string json;
  std::string xml;
  for (const auto& [list, element] : {std::pair{"[", "<Object name='a'>"}, {"]", "</Object>"}}) {
    for (int level = 0; level < 100000; ++level) {
      json += list;
      xml += element;
    }
  }
  EXPECT_THROW(ParseJson(json, "Deep.json"), DataError);
  EXPECT_THROW(ParseLayout(xml, "Deep.xml"), DataError);
}

}  // namespace

}  // namespace drossmere::headless
