#include "SearchPath.h"

#include "TreeShape.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

constexpr std::optional<std::int32_t> None;

// 50(30(20,40),70): the places a search passes, each with the interval of keys it can hold.
TEST(SearchPath, NarrowsTheIntervalAtEachNodeDownToTheKeysPlace)
{
    const LiveTree live({50, 30, 70, 20, 40});
    const TNode *root = live.tree.Root.get();

    // Down to the empty left place of 40, where 35 would be.
    EXPECT_EQ(SearchPath(root, 35), (std::vector<PathPlace>{{50, NoKey, false, {None, None}},
                                                            {30, 50, true, {None, 50}},
                                                            {40, 30, false, {30, 50}},
                                                            {NoKey, 40, true, {30, 40}}}));
    // A key in the tree: the path ends at its node.
    EXPECT_EQ(SearchPath(root, 70), (std::vector<PathPlace>{{50, NoKey, false, {None, None}},
                                                            {70, 50, false, {50, None}}}));
    EXPECT_EQ(SearchPath(root, 50), (std::vector<PathPlace>{{50, NoKey, false, {None, None}}}));
    // Beyond the greatest key: the empty right place of 70, bounded below only.
    EXPECT_EQ(SearchPath(root, 99).back(), (PathPlace{NoKey, 70, false, {70, None}}));
}

TEST(SearchPath, AnEmptyTreeIsOneEmptyPlaceWithNoBounds)
{
    EXPECT_EQ(SearchPath(nullptr, 5),
              (std::vector<PathPlace>{{NoKey, NoKey, false, {None, None}}}));
}

} // namespace
