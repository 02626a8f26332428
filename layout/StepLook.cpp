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
    if (marks != Marks::ColourAndShape)
        return {};
    switch (node.kind) {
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
    return {NodeRadius * scale >= 3, KeyFontPixels * scale >= 6};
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

} // namespace StepLook
