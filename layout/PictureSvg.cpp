#include "PictureSvg.h"

#include <string>

using namespace Geometry;

namespace {

const char *fillOf(NodeKind kind)
{
    switch (kind) {
    case NodeKind::Visited:
        return "#ff0000";
    case NodeKind::Target:
        return "#19b100";
    case NodeKind::Plain:
        break;
    }
    return "#c0c0c0";
}

std::string n(int value)
{
    return std::to_string(value);
}

} // namespace

std::string PictureSvg(const TreeLayout &layout)
{
    const std::string width = n(layout.size.width), height = n(layout.size.height);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
                      "\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n";
    svg += "<g font-family=\"Liberation Sans, Arial, Helvetica, sans-serif\" font-size=\"11\" "
           "stroke-width=\"1\">\n";
    // In drawing order, as the picture paints them: each node covers the edges drawn before.
    for (const PlacedNode &node : layout.nodes) {
        const std::string x = n(node.centre.x), y = n(node.centre.y);
        svg += "<line x1=\"" + n(node.parentCentre.x) + "\" y1=\"" +
               n(node.parentCentre.y + NodeRadius) + "\" x2=\"" + x + "\" y2=\"" + y +
               "\" stroke=\"#000000\"/>\n";
        svg += "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"" + n(NodeRadius) + "\" fill=\"" +
               fillOf(node.kind) + "\" stroke=\"#000000\"/>\n";
        svg += "<text x=\"" + n(node.centre.x - TextOffset) + "\" y=\"" +
               n(node.centre.y - TextOffset) + "\" dominant-baseline=\"text-before-edge\">" +
               std::to_string(node.key) + "</text>\n";
    }
    svg += "</g>\n</svg>\n";
    return svg;
}
