/*
 * Writes a tree picture as SVG text, from back to front, since later elements cover earlier ones:
 * paper, edges and nodes, open places, interval labels, then the focus ring and answer marks.
 * Shapes, colours and widths come from StepLook, and the pixel size decides through its Detail
 * which parts are written at all. The small helpers turn numbers, words and alignments into
 * attribute values and character data.
 */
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
    // Rounding to whole thousandths first lets a carry reach the integer part: 1.9996 becomes 2000
    // and is written "2".
    const long long thousandths = std::llround(value * 1000);
    std::string text = std::to_string(thousandths / 1000);
    if (const long long rest = thousandths % 1000) {
        // Adding 1000 keeps the zeros after the point: 0.05 gives 50, then "1050", "050" and, with
        // its last zero dropped, "05". The rest is not 0 here, so a digit other than 0 is found.
        std::string digits = std::to_string(1000 + rest).substr(1);
        digits.erase(digits.find_last_not_of('0') + 1);
        text += '.' + digits;
    }
    return text;
}

// The text as XML character data: an interval's words come from a translation.
std::string escaped(const std::string &text)
{
    // Quotes stay as they are, so the result belongs between tags and not inside an attribute
    // value.
    std::string out;
    for (const char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

const char *anchorOf(StepLook::Align align)
{
    switch (align) {
    case StepLook::Align::Right:
        return "end";
    case StepLook::Align::Centre:
        return "middle";
    case StepLook::Align::Left:
        break;
    }
    return "start";
}

// Where the text is anchored across its box.
int anchorX(const StepLook::BoundsText &text)
{
    // Must agree with anchorOf, as SVG lays the text out from this point: a box at 100 that is 42
    // wide anchors at 100 for start, 121 for middle and 142 for end.
    switch (text.align) {
    case StepLook::Align::Right:
        return text.corner.x + text.size.width;
    case StepLook::Align::Centre:
        return text.corner.x + text.size.width / 2;
    case StepLook::Align::Left:
        break;
    }
    return text.corner.x;
}

} // namespace

std::string PictureSvg(const TreeLayout &layout, Marks marks, double pixel)
{
    // The scale is the inverse of the pixel's size: a pixel of 2 units means the picture is shown
    // at half size. The pixel must be above 0.
    const StepLook::Detail detail = StepLook::DetailAt(1 / pixel);
    const std::string width = n(layout.size.width), height = n(layout.size.height);
    const std::string ink = Hex(StepLook::Ink);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " " + height +
                      "\">\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"" + Hex(StepLook::Paper) + "\"/>\n";
    // The group gives font, size and stroke width to what is inside it; elements that need another
    // width set their own.
    svg += "<g font-family=\"Liberation Sans, Arial, Helvetica, sans-serif\" font-size=\"" +
           n(StepLook::KeyFontPixels) + "\" stroke-width=\"" + n(pixel) + "\">\n";
    // The edge runs on to the node's centre, and the node's circle, when written after it, hides
    // the inner end.
    const auto edgeOf = [&](const PlacedNode &node) {
        const Point edge = StepLook::EdgeStart(node);
        return "<line x1=\"" + n(edge.x) + "\" y1=\"" + n(edge.y) + "\" x2=\"" + n(node.centre.x) +
               "\" y2=\"" + n(node.centre.y) + "\" stroke=\"" + ink + "\"/>\n";
    };
    // Without outlines the edges go in first, beneath the circles; with outlines each is written
    // just before its own node below. The two conditions exclude each other, so no edge appears
    // twice.
    if (!detail.outline)
        for (const PlacedNode &node : layout.nodes)
            svg += edgeOf(node);
    // In drawing order, as the picture paints them: each node covers the edges drawn before.
    for (const PlacedNode &node : layout.nodes) {
        const std::string x = n(node.centre.x), y = n(node.centre.y);
        const Point key = StepLook::KeyCorner(node);
        if (!detail.plainCircles && node.kind == NodeKind::Plain)
            continue; // its edge written, without an outline
        if (detail.outline)
            svg += edgeOf(node);
        svg += "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"" + n(NodeRadius) + "\" fill=\"" +
               Hex(StepLook::FillOf(node.kind)) + "\" stroke=\"" + (detail.outline ? ink : "none") +
               "\"/>\n";
        // The key's corner is the top left of the text, whereas SVG places text by its baseline
        // unless told otherwise. A number needs no escaping.
        if (detail.key)
            svg += "<text x=\"" + n(key.x) + "\" y=\"" + n(key.y) +
                   "\" dominant-baseline=\"text-before-edge\">" + std::to_string(node.key) +
                   "</text>\n";
        // The stroke is centred on the ring's radius: at a pixel of 1, a target's gap of 4 and
        // width of 2 cover 3 to 5 units beyond the node's radius. The list is empty unless the
        // marks are by shape.
        for (const StepLook::Ring &ring : StepLook::RingsOf(node, marks, pixel))
            svg += "<circle cx=\"" + x + "\" cy=\"" + y + "\" r=\"" + n(NodeRadius + ring.gap) +
                   "\" fill=\"none\" stroke=\"" + ink + "\" stroke-width=\"" + n(ring.width) +
                   "\"/>\n";
    }
    // The empty places offered as answers, dashed over paper.
    for (const OpenPlace &place : layout.openPlaces)
        svg += "<circle cx=\"" + n(place.centre.x) + "\" cy=\"" + n(place.centre.y) + "\" r=\"" +
               n(NodeRadius) + "\" fill=\"" + Hex(StepLook::Paper) + "\" stroke=\"" + ink +
               "\" stroke-dasharray=\"" + n(StepLook::OpenPlaceDash) + "\"/>\n";
    // Over the nodes, the intervals of the step's way, each on its box of paper, an empty
    // place's under its dashed link.
    for (const StepLook::BoundsText &text :
         detail.key ? StepLook::BoundsTexts(layout) : std::vector<StepLook::BoundsText>()) {
        // Only an empty place with a label before it has a link, which ends just above the box.
        if (text.link)
            svg += "<line x1=\"" + n(text.link->from.x) + "\" y1=\"" + n(text.link->from.y) +
                   "\" x2=\"" + n(text.link->to.x) + "\" y2=\"" + n(text.link->to.y) +
                   "\" stroke=\"" + Hex(StepLook::BoundsInk) + "\" stroke-dasharray=\"" +
                   n(StepLook::LinkDash) + "\"/>\n";
        // The box comes before its text, so that it hides the edges beneath without covering the
        // words.
        svg += "<rect x=\"" + n(text.corner.x) + "\" y=\"" + n(text.corner.y) + "\" width=\"" +
               n(text.size.width) + "\" height=\"" + n(text.size.height) + "\" fill=\"" +
               Hex(StepLook::Paper) + "\"/>\n";
        svg += "<text x=\"" + n(anchorX(text)) + "\" y=\"" + n(text.corner.y) +
               "\" dominant-baseline=\"text-before-edge\" text-anchor=\"" + anchorOf(text.align) +
               "\" fill=\"" + Hex(StepLook::BoundsInk) + "\">" + escaped(text.text) + "</text>\n";
    }
    // Over all, the keyboard's focus ring and the marks of the last answer.
    if (layout.focusRing) {
        // Half the width is added so that the stroke's inner rim, not its middle, lies at the gap
        // from the node's circle.
        const StepLook::Ring ring = StepLook::FocusRing;
        svg += "<circle cx=\"" + n(layout.focusRing->x) + "\" cy=\"" + n(layout.focusRing->y) +
               "\" r=\"" + n(NodeRadius + ring.gap + ring.width / 2) +
               "\" fill=\"none\" stroke=\"" + Hex(StepLook::FocusInk) + "\" stroke-width=\"" +
               n(ring.width) + "\" stroke-dasharray=\"" + n(StepLook::FocusDash) + "\"/>\n";
    }
    for (const AnswerMark &mark : layout.answerMarks) {
        const StepLook::MarkShape shape = StepLook::AnswerMarkShape(mark);
        // Opens with the quote that closes the attribute before it, so each use must leave its
        // last attribute value unclosed.
        const std::string stroke =
            "\" stroke=\"" + Hex(shape.ink) + "\" stroke-width=\"" + n(shape.width) + "\"";
        // The filled disc goes in before the strokes of the mark, which would otherwise be hidden
        // under it.
        svg += "<circle cx=\"" + n(shape.centre.x) + "\" cy=\"" + n(shape.centre.y) + "\" r=\"" +
               n(shape.radius) + "\" fill=\"" + Hex(StepLook::Paper) + stroke + "/>\n";
        for (const StepLook::Segment &segment : shape.strokes)
            svg += "<line x1=\"" + n(segment.from.x) + "\" y1=\"" + n(segment.from.y) + "\" x2=\"" +
                   n(segment.to.x) + "\" y2=\"" + n(segment.to.y) + stroke +
                   " stroke-linecap=\"round\"/>\n";
    }
    svg += "</g>\n</svg>\n";
    return svg;
}
