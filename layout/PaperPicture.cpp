/*
 * Chooses which rectangle of a tree picture a paper frame shows, and converts between key size in
 * points and millimetres per unit. Bounding boxes of node circles, rings included, are the common
 * measure: DrawnPart unites them all, while PartAroundTheWay grows a box from one node as long as
 * it fits the frame, then positions the frame around it. DrawsNothingIn tests a rectangle against
 * the circles and edges of the nodes, so a caller can tell whether it would be blank of them.
 */
#include "PaperPicture.h"

#include "StepLook.h"

#include <algorithm>
#include <map>
#include <utility>

using namespace Geometry;

namespace Paper {

double MillimetresPerUnit(double keyPoints)
{
    // Points per unit times the length of a point: 72 points make 25.4 millimetres. KeyPointsAt is
    // the exact inverse, so a change to one needs the same in the other.
    return keyPoints / StepLook::KeyFontPixels * 25.4 / 72;
}

double KeyPointsAt(double millimetres)
{
    return millimetres * StepLook::KeyFontPixels * 72 / 25.4;
}

} // namespace Paper

namespace {

// A node's circle with the room its rings take at the picture's own size.
PictureRect circleOf(const PlacedNode &node)
{
    const double reach = NodeRadius + StepLook::Reach(1);
    return {node.centre.x - reach, node.centre.y - reach, 2 * reach, 2 * reach};
}

PictureRect united(const PictureRect &a, const PictureRect &b)
{
    const double left = std::min(a.left, b.left), top = std::min(a.top, b.top);
    return {left, top, std::max(a.left + a.width, b.left + b.width) - left,
            std::max(a.top + a.height, b.top + b.height) - top};
}

// Along one axis: where a window `length` long starts to be centred on [from, from + span),
// within [start, start + extent) when that is longer than the window.
double placed(double from, double span, double length, double start, double extent)
{
    // An extent of 50 from 0 in a window of 80 starts the window at -15, leaving 15 on both sides.
    // Taking this case first also keeps the clamp's lower bound from exceeding its upper one.
    if (extent <= length)
        return start + (extent - length) / 2;
    return std::clamp(from + (span - length) / 2, start, start + extent - length);
}

bool meets(const PictureRect &a, const PictureRect &b)
{
    // Strict comparisons: rectangles that only share a border do not meet.
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

// Whether the segment from `from` to `to` meets the rectangle: the part of it within the
// rectangle's span along each axis, by Liang and Barsky's clipping, is not empty.
bool meets(Point from, Point to, const PictureRect &rect)
{
    // The segment is from + t * (to - from) for t in 0..1; each clip narrows [enter, leave] by one
    // side of the rectangle.
    double enter = 0, leave = 1;
    const double dx = to.x - from.x, dy = to.y - from.y;
    const auto clip = [&](double towards, double room) {
        // Parallel to this side, the segment crosses it nowhere, so it passes only when it lies on
        // the inner side or on the border.
        if (towards == 0)
            return room >= 0;
        const double t = room / towards;
        if (towards < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        return enter <= leave;
    };
    return clip(-dx, from.x - rect.left) && clip(dx, rect.left + rect.width - from.x) &&
           clip(-dy, from.y - rect.top) && clip(dy, rect.top + rect.height - from.y);
}

} // namespace

bool DrawsNothingIn(const TreeLayout &layout, const PictureRect &rect)
{
    for (const PlacedNode &node : layout.nodes)
        if (meets(circleOf(node), rect) || meets(StepLook::EdgeStart(node), node.centre, rect))
            return false;
    return true;
}

PictureRect DrawnPart(const TreeLayout &layout)
{
    if (layout.nodes.empty())
        return {};
    // The union starts from a real circle, because an all-zero rectangle would pull the picture's
    // origin into the part.
    PictureRect part = circleOf(layout.nodes.front());
    for (const PlacedNode &node : layout.nodes)
        part = united(part, circleOf(node));
    return part;
}

PictureRect CentredPart(const PictureRect &outer, double width, double height)
{
    return {outer.left + (outer.width - width) / 2, outer.top + (outer.height - height) / 2, width,
            height};
}

PictureRect PartAroundTheWay(const TreeLayout &layout, double width, double height)
{
    const PictureRect drawn = DrawnPart(layout);
    if (layout.nodes.empty())
        return CentredPart(drawn, width, height);
    const std::vector<PlacedNode> &nodes = layout.nodes;
    std::size_t focus = 0; // the root when nothing is marked
    if (layout.focus >= 0)
        focus = std::size_t(layout.focus);
    else
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (nodes[i].kind != NodeKind::Plain) {
                focus = i;
                break;
            }

    PictureRect shown = circleOf(nodes[focus]);
    // Keeps a node only if the grown box still fits. A node that does not fit is passed over
    // without ending the search, so a later, closer one can still be taken; the order of the calls
    // below is therefore the order of priority.
    const auto take = [&](const PlacedNode &node) {
        const PictureRect more = united(shown, circleOf(node));
        if (more.width <= width && more.height <= height)
            shown = more;
    };
    for (const PlacedNode &node : nodes)
        if (node.kind != NodeKind::Plain)
            take(node);
    // Nodes carry their parent's centre, not its index, so the climb looks parents up by position.
    std::map<std::pair<int, int>, std::size_t> at;
    for (std::size_t i = 0; i < nodes.size(); ++i)
        at[{nodes[i].centre.x, nodes[i].centre.y}] = i;
    // A node that is its own parent by position is the root and ends the climb. The climb goes on
    // past an ancestor that did not fit.
    for (std::size_t i = focus; nodes[i].parentCentre != nodes[i].centre;) {
        const auto parent = at.find({nodes[i].parentCentre.x, nodes[i].parentCentre.y});
        if (parent == at.end())
            break;
        i = parent->second;
        take(nodes[i]);
    }
    for (const PlacedNode &node : nodes)
        if (node.parentCentre == nodes[focus].centre && node.centre != node.parentCentre)
            take(node);
    return {placed(shown.left, shown.width, width, drawn.left, drawn.width),
            placed(shown.top, shown.height, height, drawn.top, drawn.height), width, height};
}
