#include "PictureSvg.h"

#include "KeyLists.h"
#include "TreeShape.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

// The rings of a picture as "cx cy r width", in the order written.
std::vector<std::string> ringsOf(const std::string &svg)
{
    static const std::regex ring(R"re(<circle cx="(\d+)" cy="(\d+)" r="([\d.]+)" fill="none" )re"
                                 R"re(stroke="#000000" stroke-width="([\d.]+)"/>)re");
    std::vector<std::string> rings;
    for (auto match = std::sregex_iterator(svg.begin(), svg.end(), ring);
         match != std::sregex_iterator(); ++match)
        rings.push_back((*match)[1].str() + " " + (*match)[2].str() + " " + (*match)[3].str() +
                        " " + (*match)[4].str());
    return rings;
}

// 50 30 70: 50 at (412, 30), 30 at (206, 100), 70 at (618, 100).
TEST(PictureSvg, MarksByShapeOnlyWhenAsked)
{
    const LiveTree live({50, 30, 70});
    const TNode *tree = live.tree.Root.get();
    const TreeLayout visited = LayOutTree(tree, 50, NoKey, 0);
    const TreeLayout target = LayOutTree(tree, 30, NoKey, 1);
    EXPECT_EQ(ringsOf(PictureSvg(visited, Marks::Colour)), std::vector<std::string>{});
    EXPECT_EQ(ringsOf(PictureSvg(target, Marks::Colour)), std::vector<std::string>{});
    EXPECT_EQ(ringsOf(PictureSvg(visited, Marks::ColourAndShape)),
              std::vector<std::string>{"412 30 15 3"});
    EXPECT_EQ(ringsOf(PictureSvg(target, Marks::ColourAndShape)),
              std::vector<std::string>{"206 100 19 2"});
}

// A node's ring is written after its key, before the next node: over the node, under the
// nodes drawn after it.
TEST(PictureSvg, RingFollowsItsNode)
{
    const LiveTree live({50, 30, 70});
    const std::string svg =
        PictureSvg(LayOutTree(live.tree.Root.get(), 30, NoKey, 0), Marks::ColourAndShape);
    const auto key = svg.find(">30</text>");
    const auto ring = svg.find("fill=\"none\"");
    const auto next = svg.find("cx=\"618\"");
    ASSERT_NE(ring, std::string::npos);
    EXPECT_LT(key, ring);
    EXPECT_LT(ring, next);
}

} // namespace
