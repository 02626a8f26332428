#include "StepLook.h"

#include <algorithm>

using namespace Geometry;

std::string Hex(Rgb colour)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t part : {colour.red, colour.green, colour.blue}) {
        text += digits[part >> 4];
        text += digits[part & 15];
    }
    return text;
}

namespace StepLook {

Rgb FillOf(NodeKind kind)
{
    switch (kind) {
    case NodeKind::Visited:
        return {255, 0, 0};
    case NodeKind::Target:
        return {25, 177, 0};
    case NodeKind::Plain:
        break;
    }
    return {192, 192, 192};
}

Point EdgeStart(const PlacedNode &node)
{
    return {node.parentCentre.x, node.parentCentre.y + NodeRadius};
}

Point KeyCorner(const PlacedNode &node)
{
    return {node.centre.x - TextOffset, node.centre.y - TextOffset};
}

std::vector<Ring> RingsOf(const PlacedNode &node, Marks marks, double pixel)
{
    return RingsOf(node.kind, marks, pixel);
}

std::vector<Ring> RingsOf(NodeKind kind, Marks marks, double pixel)
{
    if (marks != Marks::ColourAndShape)
        return {};
    switch (kind) {
    case NodeKind::Visited: // a thick outline
        return {{0, std::max(3.0, 1.5 * pixel)}};
    case NodeKind::Target: // a second ring outside the outline
        return {{std::max(4.0, 2 * pixel), std::max(2.0, 1.2 * pixel)}};
    case NodeKind::Plain:
        break;
    }
    return {};
}

double Reach(double pixel)
{
    // The target's ring with the outline's own pixel at natural size; in a shrunk picture the
    // ring keeps 2.6 pixels of the device beyond the outline, and smoothing adds one more.
    return std::max(7.0, 4 * pixel);
}

Detail DetailAt(double scale)
{
    return {NodeRadius * scale >= 3, KeyFontPixels * scale >= 6, NodeRadius * scale >= 1};
}

namespace {

// The box a text of this many characters takes: 7 pixels a character is more than the widest
// font the painters use (DejaVu Sans) takes, on average, for an interval's digits, signs,
// infinities, brackets and spaces.
Size boundsBoxSize(const std::string &text)
{
    const auto characters = std::count_if(text.begin(), text.end(), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; // not a UTF-8 continuation
    });
    return {7 * int(characters), KeyFontPixels + 3};
}

// From a node's circle to the text beside it: clear of the rings around the circle.
constexpr int BoundsGap = 7;

struct Box
{
    int left, top, right, bottom; // right and bottom excluded

    bool meets(const Box &other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    bool within(Size size) const
    {
        return left >= 0 && top >= 0 && right <= size.width && bottom <= size.height;
    }
};

Box boxOf(Point corner, Size size)
{
    return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
}

// A node's circle with the room kept around it: its rings, and the edges that come into it.
Box keptClear(const PlacedNode &node)
{
    const int room = NodeRadius + BoundsGap;
    return {node.centre.x - room, node.centre.y - room, node.centre.x + room + 1,
            node.centre.y + room + 1};
}

// The level of the picture a point's row lies on.
int levelOf(int y)
{
    return (y - RootY + LevelStep / 2) / LevelStep;
}

} // namespace

std::vector<BoundsText> BoundsTexts(const TreeLayout &layout)
{
    if (layout.bounds.empty())
        return {};
    // The two sides of a node's label: whether each lies within the picture and clear of the
    // other nodes' circles.
    struct Side
    {
        Box box;
        bool within = true, clear = true;
    };
    struct Sides
    {
        Side right, left;
        bool awayIsLeft = false; // the node is its parent's left child
        bool hasChild = false;
    };
    std::vector<Sides> sides(layout.bounds.size());
    // The labels by level: a way passes each level once, and a node's circle can only meet a
    // label on its own level.
    std::vector<int> labelAt(std::size_t(std::max(0, levelOf(layout.size.height)) + 2), -1);
    const auto levelIndex = [&labelAt](int y) -> int * {
        const int level = levelOf(y);
        return level >= 0 && std::size_t(level) < labelAt.size() ? &labelAt[std::size_t(level)]
                                                                 : nullptr;
    };
    for (std::size_t i = 0; i < layout.bounds.size(); ++i) {
        const BoundsLabel &label = layout.bounds[i];
        if (!label.onNode)
            continue;
        const Size size = boundsBoxSize(label.text);
        const int top = label.centre.y - TextOffset;
        const int reach = NodeRadius + BoundsGap;
        Sides &each = sides[i];
        each.right.box = boxOf({label.centre.x + reach, top}, size);
        each.left.box = boxOf({label.centre.x - reach - size.width, top}, size);
        each.right.within = each.right.box.within(layout.size);
        each.left.within = each.left.box.within(layout.size);
        if (int *at = levelIndex(label.centre.y))
            *at = int(i);
    }
    for (const PlacedNode &node : layout.nodes) {
        const int *above = levelIndex(node.parentCentre.y);
        if (above && *above >= 0 && node.centre != node.parentCentre &&
            node.parentCentre == layout.bounds[std::size_t(*above)].centre)
            sides[std::size_t(*above)].hasChild = true;
        const int *at = levelIndex(node.centre.y);
        if (!at || *at < 0)
            continue;
        Sides &each = sides[std::size_t(*at)];
        if (node.centre == layout.bounds[std::size_t(*at)].centre) {
            each.awayIsLeft = node.centre.x < node.parentCentre.x;
            continue;
        }
        const Box kept = keptClear(node);
        each.right.clear = each.right.clear && !each.right.box.meets(kept);
        each.left.clear = each.left.clear && !each.left.box.meets(kept);
    }
    std::vector<BoundsText> texts;
    texts.reserve(layout.bounds.size());
    for (std::size_t i = 0; i < layout.bounds.size(); ++i) {
        const BoundsLabel &label = layout.bounds[i];
        const Size size = boundsBoxSize(label.text);
        if (!label.onNode) {
            const Point corner{std::clamp(label.centre.x - size.width / 2, 0,
                                          std::max(0, layout.size.width - size.width)),
                               std::clamp(label.centre.y - TextOffset, 0,
                                          std::max(0, layout.size.height - size.height))};
            std::optional<Segment> link;
            if (i > 0) { // the label before is the parent's
                const Point parent = layout.bounds[i - 1].centre;
                link = Segment{{parent.x, parent.y + NodeRadius},
                               {corner.x + size.width / 2, corner.y - 1}};
            }
            texts.push_back({label.text, corner, size, Align::Centre, link});
            continue;
        }
        const Sides &each = sides[i];
        const Side &away = each.awayIsLeft ? each.left : each.right;
        const Side &other = each.awayIsLeft ? each.right : each.left;
        const auto good = [](const Side &side) { return side.within && side.clear; };
        // Nothing hangs below a node without children, unless the way goes on to an empty
        // place under it.
        const bool freeBelow =
            !each.hasChild && (i + 1 == layout.bounds.size() || layout.bounds[i + 1].onNode);
        if (!good(away) && !good(other) && freeBelow) {
            const Point corner{std::clamp(label.centre.x - size.width / 2, 0,
                                          std::max(0, layout.size.width - size.width)),
                               label.centre.y + NodeRadius + BoundsGap};
            texts.push_back({label.text, corner, size, Align::Centre, {}});
            continue;
        }
        // Within the picture and clear of the circles first; else within the picture; else
        // away from the parent.
        const bool keepAway = good(away) || (!good(other) && (away.within || !other.within));
        const bool left = keepAway == each.awayIsLeft;
        const Box &box = left ? each.left.box : each.right.box;
        texts.push_back(
            {label.text, {box.left, box.top}, size, left ? Align::Right : Align::Left, {}});
    }
    return texts;
}

namespace {

// Along one axis: the view's start at `at` over `length` of a picture `extent` long.
int scrollAlong(int centre, int at, int length, int extent)
{
    const int margin = NodeRadius + LevelStep / 2;
    if (centre - margin < at)
        at = centre - margin;
    else if (centre + margin > at + length)
        at = centre + margin - length;
    return std::clamp(at, 0, std::max(0, extent - length));
}

} // namespace

Point ScrollToShow(Point centre, Point scroll, Size view, Size picture)
{
    const bool inView = centre.x - NodeRadius >= scroll.x && centre.y - NodeRadius >= scroll.y &&
                        centre.x + NodeRadius <= scroll.x + view.width &&
                        centre.y + NodeRadius <= scroll.y + view.height;
    if (inView)
        return scroll;
    return {scrollAlong(centre.x, scroll.x, view.width, picture.width),
            scrollAlong(centre.y, scroll.y, view.height, picture.height)};
}

std::optional<Point> FollowedPoint(const TreeLayout &layout)
{
    if (layout.focusRing)
        return layout.focusRing;
    if (layout.focus >= 0)
        return layout.nodes[std::size_t(layout.focus)].centre;
    return std::nullopt;
}

MarkShape AnswerMarkShape(const AnswerMark &mark)
{
    MarkShape shape;
    shape.centre = {mark.centre.x + 14, mark.centre.y - 14};
    shape.ink = mark.right ? RightInk : WrongInk;
    const auto at = [&](int dx, int dy) { return Point{shape.centre.x + dx, shape.centre.y + dy}; };
    if (mark.right)
        shape.strokes = {{at(-5, 0), at(-2, 4)}, {at(-2, 4), at(5, -4)}};
    else
        shape.strokes = {{at(-4, -4), at(4, 4)}, {at(-4, 4), at(4, -4)}};
    return shape;
}

} // namespace StepLook
