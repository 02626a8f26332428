/*
 * Checks that a count, a shape and a seed give a repeatable list of distinct keys, in the order
 * they are to be inserted. The keys are judged mostly through the tree they build: they go into a
 * LiveTree, and its pre-order and level count are compared with a table of expected trees or with
 * a rule for the shape. Pre-order is enough to compare, since distinct keys in pre-order fix one
 * search tree. The other tests look at the number generator, at the key lists themselves and at
 * the arguments refused.
 */
#include "RandomTree.h"

#include "TNode.h"
#include "TreeShape.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// SplitMix64's published first outputs: the generator is the one its name says.
TEST(SeededNumbers, AreSplitMix64)
{
    SeededNumbers zero(0);
    EXPECT_EQ(zero.Next(), 0xE220A8397B1DCDAFu);
    EXPECT_EQ(zero.Next(), 0x6E789E6AA1B965F4u);
    EXPECT_EQ(zero.Next(), 0x06C45D188009454Fu);
}

// The live tree owns the nodes behind the raw root pointer, so it has to outlast the walk.
std::vector<std::int32_t> PreOrder(const std::vector<std::int32_t> &insertOrder)
{
    LiveTree live(insertOrder);
    return PreOrderKeys(live.tree.Root.get());
}

// An unknown name gives nullopt, which the caller turns into a failure that prints the row.
std::optional<TreeShape> ShapeNamed(const std::string &name)
{
    static const std::map<std::string, TreeShape> names{{"random", TreeShape::RandomOrder},
                                                        {"balanced", TreeShape::Balanced},
                                                        {"left", TreeShape::LeftChain},
                                                        {"right", TreeShape::RightChain},
                                                        {"zigzag", TreeShape::Zigzag}};
    const auto found = names.find(name);
    return found == names.end() ? std::nullopt : std::optional(found->second);
}

// The trees of tests/data/random-trees.txt, which the web page's tests read too: the same
// seed gives the same tree in both front ends.
TEST(RandomTree, GivesTheSameTreesAsThePageForTheSeeds)
{
    std::ifstream file(KRONOLIS_SOURCE_DIR "/tests/data/random-trees.txt");
    ASSERT_TRUE(file) << "no table of random trees";
    int rows = 0;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream in(line);
        std::uint32_t seed = 0;
        int count = 0;
        std::string shapeName, colon;
        in >> seed >> count >> shapeName >> colon;
        // ASSERT rather than EXPECT, because the shape is dereferenced below.
        const std::optional<TreeShape> shape = ShapeNamed(shapeName);
        ASSERT_TRUE(shape) << line;
        ASSERT_EQ(colon, ":") << line;
        std::vector<std::int32_t> expected;
        for (std::int32_t key = 0; in >> key;)
            expected.push_back(key);
        EXPECT_EQ(PreOrder(RandomTreeKeys(count, *shape, seed)), expected) << line;
        ++rows;
    }
    // A table with nothing but comments and blank lines would otherwise pass without one
    // comparison.
    EXPECT_GT(rows, 0);
}

// One shape with its rule. The sorted keys stand for the set of keys, and the pre-order for how
// the tree arranged them.
struct ShapeRow
{
    TreeShape shape;
    const char *name;
    // Whether the tree of these keys has the shape: its pre-order and its levels.
    bool (*holds)(const std::vector<std::int32_t> &sorted,
                  const std::vector<std::int32_t> &preOrder, int levels);
};

// The fewest levels that hold count nodes: a tree of n levels holds at most 2^n - 1. So 7 keys
// give 3, 8 keys give 4, and 0 keys give 0.
int LowestLevels(std::size_t count)
{
    int levels = 0;
    while ((std::size_t(1) << levels) - 1 < count)
        ++levels;
    return levels;
}

const ShapeRow ShapeRows[] = {
    {TreeShape::RandomOrder, "RandomOrder",
     [](const auto &, const auto &, int levels) { return levels >= 1; }},
    {TreeShape::Balanced, "Balanced",
     [](const auto &sorted, const auto &, int levels) {
         return levels == LowestLevels(sorted.size());
     }},
    {TreeShape::LeftChain, "LeftChain",
     [](const auto &sorted, const auto &preOrder, int levels) {
         // As many levels as keys means one node a level, so pre-order reads the path from the top
         // down: here from the greatest key to the least.
         return levels == int(sorted.size()) &&
                std::equal(preOrder.begin(), preOrder.end(), sorted.rbegin());
     }},
    {TreeShape::RightChain, "RightChain",
     [](const auto &sorted, const auto &preOrder, int levels) {
         return levels == int(sorted.size()) && preOrder == sorted;
     }},
    {TreeShape::Zigzag, "Zigzag",
     [](const auto &sorted, const auto &preOrder, int levels) {
         // A path: one node a level, turning right, left, right... from the smallest key.
         if (levels != int(sorted.size()))
             return false;
         // Even places take the smallest keys left, odd places the greatest. For sorted keys 1 2 3
         // 4 5 the path is 1 5 2 4 3: i = 3 reads sorted[5 - 1 - 1], which is 4.
         for (std::size_t i = 0; i < preOrder.size(); ++i)
             if (preOrder[i] != (i % 2 == 0 ? sorted[i / 2] : sorted[sorted.size() - 1 - i / 2]))
                 return false;
         return true;
     }},
};

class Shapes : public testing::TestWithParam<ShapeRow>
{};

TEST_P(Shapes, HoldForEveryCountWithDistinctKeysOfTheFileRange)
{
    // 7 and 8 lie on both sides of a full tree of three levels, where the balanced shape has to
    // gain a level.
    for (const int count : {1, 2, 3, 7, 8, 50, 196, 197}) {
        for (const std::uint32_t seed : {0u, 1u, 424242u, MaxSeed}) {
            const std::vector<std::int32_t> keys = RandomTreeKeys(count, GetParam().shape, seed);
            ASSERT_EQ(keys.size(), std::size_t(count));
            // Sorts a copy, since the tree below needs the keys in their insertion order.
            std::vector<std::int32_t> sorted = keys;
            std::sort(sorted.begin(), sorted.end());
            // After sorting, equal keys would be neighbours, so finding no such pair proves the
            // keys distinct.
            EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
            EXPECT_GE(sorted.front(), LeastFileKey);
            EXPECT_LE(sorted.back(), GreatestFileKey);
            LiveTree live(keys);
            EXPECT_TRUE(GetParam().holds(sorted, PreOrderKeys(live.tree.Root.get()),
                                         TreeLevels(live.tree.Root.get())))
                << count << " keys, seed " << seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, Shapes, testing::ValuesIn(ShapeRows),
                         [](const auto &row) { return std::string(row.param.name); });

TEST(RandomTree, TheSameSeedGivesTheSameKeysAndOtherSeedsOthers)
{
    EXPECT_EQ(RandomTreeKeys(20, TreeShape::RandomOrder, 77),
              RandomTreeKeys(20, TreeShape::RandomOrder, 77));
    // The set merges equal lists, so a size of 50 means that no two seeds agreed. It compares
    // insertion orders, not the trees built from them.
    std::set<std::vector<std::int32_t>> trees;
    for (std::uint32_t seed = 0; seed < 50; ++seed)
        trees.insert(RandomTreeKeys(20, TreeShape::RandomOrder, seed));
    EXPECT_EQ(trees.size(), 50u);
}

TEST(RandomTree, AllKeysOfTheRangeWhenItHoldsThemAll)
{
    // With the greatest count allowed, both ends of the key range must turn up.
    std::vector<std::int32_t> keys = RandomTreeKeys(MaxRandomKeys, TreeShape::RandomOrder, 5);
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys.front(), LeastFileKey);
    EXPECT_EQ(keys.back(), GreatestFileKey);
}

TEST(RandomTree, RefusesCountsAndSeedsOutOfRange)
{
    EXPECT_THROW(RandomTreeKeys(0, TreeShape::RandomOrder, 1), std::invalid_argument);
    EXPECT_THROW(RandomTreeKeys(MaxRandomKeys + 1, TreeShape::Balanced, 1), std::invalid_argument);
    // The sum is unsigned, so MaxSeed has to stay below the type's greatest value: wrapped to 0,
    // it would be a seed accepted above.
    EXPECT_THROW(RandomTreeKeys(5, TreeShape::Zigzag, MaxSeed + 1), std::invalid_argument);
}

} // namespace
