#include "PictureSvg.h"

#include <cmath>
#include <string>

using namespace Geometry;

namespace {

std::string n(int value)
{
    return std::to_string(value);
}

// A length of at least 0, to a thousandth, as short as that is: "4", "1.5".
std::string n(double value)
{
    const long long thousandths = std::llround(value * 1000);
    std::string text = std::to_string(thousandths / 1000);
    if (const long long rest = thousandths % 1000) {
        std::string digits = std::to_string(1000 + rest).substr(1);
        digits.erase(digits.find_last_not_of('0') + 1);
        text += '.' + digits;
    }
    return text;
}

} // namespace

std::string PictureSvg(const TreeLayout &layout, Marks marks)
{
    const std::string width = n(layout.size.width), height = n(layout.size.height);
    const std::string ink = Hex(StepLook::Ink);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
                      "\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"" + Hex(StepLook::Paper) + "\"/>\n";
    svg += "<g font-family=\"Liberation Sans, Arial, Helvetica, sans-serif\" font-size=\"" +
           n(StepLook::KeyFontPixels) + "\" stroke-width=\"1\">\n";
    // In drawing order, as the picture paints them: each node covers the edges drawn before.
    for (const PlacedNode &node : layout.nodes) {
        const std::string x = n(node.centre.x), y = n(node.centre.y);
        const Point edge = StepLook::EdgeStart(node), key = StepLook::KeyCorner(node);
        svg += "<line x1=\"" + n(edge.x) + "\" y1=\"" + n(edge.y) + "\" x2=\"" + x + "\" y2=\"" +
               y + "\" stroke=\"" + ink + "\"/>\n";
        svg += "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"" + n(NodeRadius) + "\" fill=\"" +
               Hex(StepLook::FillOf(node.kind)) + "\" stroke=\"" + ink + "\"/>\n";
        svg += "<text x=\"" + n(key.x) + "\" y=\"" + n(key.y) +
               "\" dominant-baseline=\"text-before-edge\">" + std::to_string(node.key) +
               "</text>\n";
        for (const StepLook::Ring &ring : StepLook::RingsOf(node, marks, 1))
            svg += "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"" + n(NodeRadius + ring.gap) +
                   "\" fill=\"none\" stroke=\"" + ink + "\" stroke-width=\"" + n(ring.width) +
                   "\"/>\n";
    }
    svg += "</g>\n</svg>\n";
    return svg;
}
