#include "PictureSvg.h"

#include "KeyLists.h"
#include "SearchPath.h"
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

// For paper, where a pixel of the device is more or less than a unit of the picture: edges and
// outlines a pixel wide, the rings as wide as the marks keep them, and a picture shown small
// without its keys, or without its outlines, its circles then over every edge.
TEST(PictureSvg, KeepsTheDetailOfTheSizeItPrintsAt)
{
    const LiveTree live({50, 30, 70});
    const TreeLayout visited = LayOutTree(live.tree.Root.get(), 50, NoKey, 0);
    const std::string large = PictureSvg(visited, Marks::ColourAndShape, 0.5);
    EXPECT_NE(large.find("stroke-width=\"0.5\">"), std::string::npos) << large;
    EXPECT_EQ(ringsOf(large), std::vector<std::string>{"412 30 15 3"});
    EXPECT_NE(large.find(">70</text>"), std::string::npos);

    const std::string small = PictureSvg(visited, Marks::ColourAndShape, 3);
    EXPECT_EQ(small.find("</text>"), std::string::npos) << "no key under 6 pixels";
    EXPECT_EQ(ringsOf(small), std::vector<std::string>{"412 30 15 4.5"});
    EXPECT_NE(small.find("stroke=\"#000000\"/>\n<circle"), std::string::npos) << small;

    const std::string tiny = PictureSvg(visited, Marks::ColourAndShape, 6);
    EXPECT_EQ(tiny.find("</text>"), std::string::npos);
    EXPECT_LT(tiny.rfind("<line"), tiny.find("<circle cx=\"412\"")) << "every edge first";
    EXPECT_NE(tiny.find("stroke=\"none\""), std::string::npos) << "no outline under 3 pixels";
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

// The intervals of the step's way only when the layout has them: over the nodes, each on a box
// of paper, in the intervals' ink, placed as StepLook places them.
TEST(PictureSvg, WritesTheIntervalsOfTheWayWhenShown)
{
    const LiveTree live({50, 30, 70, 20, 40});
    const TNode *tree = live.tree.Root.get();
    TreeLayout layout = LayOutTree(tree, 40, NoKey, 0);
    const std::string without = PictureSvg(layout, Marks::Colour);
    EXPECT_EQ(without.find("#0046aa"), std::string::npos);

    layout.bounds = LabelBounds(layout, tree, SearchPath(tree, 35), [](const KeyInterval &i) {
        return i.low == 30 ? "(30; " + std::to_string(*i.high) + ") & <" : std::string("(…)");
    });
    const std::string with = PictureSvg(layout, Marks::Colour);
    // 40 at (309, 170), a right child: its interval on its right; the empty left place of 40
    // at (258, 240): its interval centred there, hung from 40 by a dashed link.
    const auto forty = with.find(
        "<rect x=\"331\" y=\"165\" width=\"84\" height=\"14\" fill=\"#ffffff\"/>\n"
        "<text x=\"331\" y=\"165\" dominant-baseline=\"text-before-edge\" text-anchor=\"start\" "
        "fill=\"#0046aa\">(30; 50) &amp; &lt;</text>");
    const auto place =
        with.find("<text x=\"258\" y=\"235\" dominant-baseline=\"text-before-edge\" "
                  "text-anchor=\"middle\" fill=\"#0046aa\">(30; 40) &amp; &lt;</text>");
    const auto link = with.find("<line x1=\"309\" y1=\"185\" x2=\"258\" y2=\"234\" "
                                "stroke=\"#0046aa\" stroke-dasharray=\"3\"/>");
    ASSERT_NE(forty, std::string::npos) << with;
    ASSERT_NE(place, std::string::npos) << with;
    ASSERT_NE(link, std::string::npos) << with;
    EXPECT_LT(link, place) << "the empty place's dashed link above it";
    EXPECT_GT(forty, with.rfind("<circle")) << "over the nodes";
    EXPECT_NE(with.find("text-anchor=\"end\" fill=\"#0046aa\">(…)</text>"), std::string::npos)
        << "30, a left child, has its interval on its left";
    EXPECT_EQ(with.substr(0, with.find("<rect x=")), without.substr(0, without.find("</g>")));
}

} // namespace

namespace {

// Practice: the empty places offered are dashed circles over paper, the focus ring a dashed
// ring in its colour, and an answer's mark a disc of paper with its strokes, over the nodes.
TEST(PictureSvg, DrawsThePracticesPlacesRingAndMarks)
{
    const LiveTree live({50, 30});
    TreeLayout layout = LayOutTree(live.tree.Root.get(), NoKey, NoKey, 0);
    layout.openPlaces = {{30, true, {100, 170}}};
    layout.focusRing = Point{100, 170};
    layout.answerMarks = {{{100, 170}, false}};
    const std::string svg = PictureSvg(layout, Marks::Colour);
    EXPECT_NE(svg.find("<circle cx=\"100\" cy=\"170\" r=\"15\" fill=\"#ffffff\" stroke=\"#000000\" "
                       "stroke-dasharray=\"4\"/>"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("<circle cx=\"100\" cy=\"170\" r=\"21\" fill=\"none\" stroke=\"" +
                       Hex(StepLook::FocusInk) + "\" stroke-width=\"2\" stroke-dasharray=\"4\"/>"),
              std::string::npos);
    const auto mark = svg.find("<circle cx=\"114\" cy=\"156\" r=\"9\" fill=\"#ffffff\" stroke=\"" +
                               Hex(StepLook::WrongInk) + "\" stroke-width=\"2.5\"/>");
    ASSERT_NE(mark, std::string::npos);
    EXPECT_GT(mark, svg.rfind("</text>")) << "over the nodes";
    EXPECT_NE(svg.find("<line x1=\"110\" y1=\"152\" x2=\"118\" y2=\"160\" stroke=\"" +
                       Hex(StepLook::WrongInk) + "\""),
              std::string::npos);
}

} // namespace
