/*
 * Exercises the object tree by itself, without a screen around it: children are created,
 * destroyed, moved, sorted and copied, and their order is read back afterwards. Objects are
 * handles that the tree resolves through Find, so the tests keep handles across changes and
 * compare them with what the tree then reports.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "headless/engine/Tree.h"

namespace drossmere::headless {

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

Look Named(std::string name) {
  Look look;
  look.name = std::move(name);
  return look;
}

// Goes through both the child list and Find, so a child that is listed but no longer resolves
// would be dereferenced as null here.
std::vector<std::string> Names(const Tree& tree, Object parent) {
  std::vector<std::string> names;
  for (const Object child : tree.Children(parent)) names.push_back(tree.Find(child)->look.name);
  return names;
}

TEST(TreeTest, ChildrenKeepTheirOrderWhateverIsRemovedOrMoved) {
  struct Case {
    const char* what;
    std::vector<int> destroyed;  ///< Of rows 0 to 4, one at a time.
    std::vector<std::string> left;
  };
  for (const Case& test :
       {Case{"the first", {0}, {"1", "2", "3", "4"}}, Case{"the last", {4}, {"0", "1", "2", "3"}},
        Case{"one between", {2}, {"0", "1", "3", "4"}},
        Case{"from the front", {0, 1, 2}, {"3", "4"}}, Case{"from the back", {4, 3, 2, 1, 0}, {}},
        Case{"here and there", {3, 0, 4}, {"1", "2"}}}) {
    SCOPED_TRACE(test.what);
    Tree tree;
    const Object grid = tree.Create(Named("Grid"), {});
    std::vector<Object> rows;
    for (int row = 0; row < 5; ++row) rows.push_back(tree.Create(Named(std::to_string(row)), grid));
    // The indices pick handles saved at creation, so they don't shift as rows go: {3, 0, 4}
    // removes the rows named 3, 0 and 4 and leaves 1 and 2.
    for (const int row : test.destroyed) tree.Destroy(rows[row]);
    EXPECT_THAT(Names(tree, grid), ElementsAreArray(test.left));
    EXPECT_EQ(tree.Children(grid).size(), test.left.size());
    EXPECT_EQ(tree.Count(), 1 + test.left.size());

    // Appending after the removals shows that the end of the list is still right, also when "from
    // the back" has emptied the grid and the new row is first and last at once.
    const Object added = tree.Create(Named("new"), grid);
    EXPECT_EQ(tree.LastChild(grid), added);
    EXPECT_EQ(tree.Resolve(grid, "new"), added);
  }

  Tree tree;
  const Object root = tree.Create(Named("Root"), {});
  const Object a = tree.Create(Named("A"), root);
  const Object b = tree.Create(Named("B"), root);
  tree.Create(Named("C"), root);
  tree.Reparent(a, root);  // To the end.
  EXPECT_THAT(Names(tree, root), ElementsAre("B", "C", "A"));
  tree.Reparent(b, a);
  EXPECT_THAT(Names(tree, root), ElementsAre("C", "A"));
  EXPECT_EQ(tree.Resolve(root, "A/B"), b);
  EXPECT_EQ(tree.Resolve(b, "../.."), root);
}

TEST(TreeTest, SortingByNameIsStableAndCopiesKeepTheOrder) {
  Tree tree;
  const Object grid = tree.Create(Named("Grid"), {});
  std::vector<Object> rows;
  for (const char* name : {"b", "a2", "a", "b", "a"})
    rows.push_back(tree.Create(Named(name), grid));
  tree.SortChildrenByName(grid);
  const std::vector<Object> sorted(tree.Children(grid).begin(), tree.Children(grid).end());
  // Rows 2 and 4 are both "a", and rows 0 and 3 both "b"; each pair stays in order of creation.
  EXPECT_THAT(sorted, ElementsAre(rows[2], rows[4], rows[1], rows[0], rows[3]));
  // The bracket counts children of one name from 1, so this is the second "b".
  EXPECT_EQ(tree.Resolve(grid, "b[2]"), rows[3]);

  // A copy into the original itself takes what the original had before.
  const Object copy = tree.Copy(grid, rows[0]);
  EXPECT_THAT(Names(tree, copy), ElementsAre("a", "a", "a2", "b", "b"));
  EXPECT_TRUE(tree.Children(tree.Resolve(copy, "b")).empty());
  EXPECT_EQ(tree.Resolve(grid, "b/Grid"), copy);
}

TEST(TreeTest, AReusedSlotStartsAfreshAndKeepsNoLargeBuffer) {
  Tree tree;
  const Object root = tree.Create(Named("Root"), {});
  Look wordy = Named(std::string(10'000, 'n'));
  wordy.widget = LabelState{.text = std::string(10'000, 't'), .authored = {}, .effect = {}};
  const Object old = tree.Create(wordy, root);
  tree.Create(Named("Below"), old);
  // Gives the old node attachments and a click, so that the null check below has something that
  // must have been dropped.
  tree.Find(old)->Attached().click = [] {};
  // Takes "Below" along, which frees two slots; two objects have to be created before the one
  // wanted here is in use again.
  tree.Destroy(old);

  Look plain = Named("Plain");
  plain.widget = LabelState{.text = "short", .authored = {}, .effect = {}};
  const Object below = tree.Create(Named("Other"), root);  // Where "Below" was.
  const Object fresh = tree.Create(plain, root);
  ASSERT_EQ(fresh.GetId().slot, old.GetId().slot);
  // Both handles have the same slot, yet the old one must find nothing, so a slot alone can't
  // identify an object.
  EXPECT_EQ(tree.Find(old), nullptr);
  const Node& node = *tree.Find(fresh);
  EXPECT_EQ(node.look.name, "Plain");
  EXPECT_EQ(std::get<LabelState>(node.look.widget).text, "short");
  // Either 10,000-character buffer, if kept for reuse, would exceed this bound by itself.
  EXPECT_LT(node.look.name.capacity() + std::get<LabelState>(node.look.widget).text.capacity(),
            1000U);
  EXPECT_TRUE(tree.Children(fresh).empty());
  EXPECT_EQ(node.attachments, nullptr);
  EXPECT_EQ(node.parent, root);
  EXPECT_THAT(Names(tree, root), ElementsAre("Other", "Plain"));
  EXPECT_EQ(tree.Count(), 3U);
  EXPECT_TRUE(tree.Children(below).empty());
}

}  // namespace

}  // namespace drossmere::headless
