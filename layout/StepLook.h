#pragma once

#include "TreeLayout.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// How the picture of a step is drawn, the same for every painter (the window's, the SVG file's,
// the page's): colours, the marks of a node, where its edge and key go, how far its drawing may
// reach, what a shrunk picture leaves out, and how the view follows the node a step looks at.
// A painter carries this out with the pixel rules of its own surface.
//
// Lengths are in the picture's units. `pixel` is the size of one pixel of the device in those
// units: 1 at natural size, more in a shrunk picture, where marks and outlines keep a width of
// the device's pixels.

struct Rgb
{
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

// "#rrggbb"
std::string Hex(Rgb colour);

// How marked nodes stand out: by their fill colour alone, or also by their shape, for eyes
// that cannot tell red from green: a visited node gets a thick outline, the target a second
// ring around it.
enum class Marks
{
    Colour,
    ColourAndShape,
};

namespace StepLook {

inline constexpr Rgb Ink{0, 0, 0};         // edges, outlines, marks and keys
inline constexpr Rgb Paper{255, 255, 255}; // the picture's ground

// Plain silver, visited red, the target green.
Rgb FillOf(NodeKind kind);

// The keys' font is a small sans-serif of this many pixels.
inline constexpr int KeyFontPixels = 11;

// A node's edge runs from this point, below its parent's centre, to its centre.
Point EdgeStart(const PlacedNode &node);
// The top-left corner of the box of the node's key text.
Point KeyCorner(const PlacedNode &node);

// A ring in ink around a node's circle: `gap` beyond its outline, `width` wide.
struct Ring
{
    double gap = 0;
    double width = 1;
    friend bool operator==(Ring, Ring) = default;
};

// The rings drawn around the node's circle, in order: those of its kind.
std::vector<Ring> RingsOf(const PlacedNode &node, Marks marks, double pixel);
std::vector<Ring> RingsOf(NodeKind kind, Marks marks, double pixel);

// How far anything drawn for a node (its outline, its rings) may reach beyond the box that
// holds its circle, its edge and its key: a painter may leave out a node whose box, grown by
// this, does not meet the part it paints.
double Reach(double pixel);

// What a picture drawn at `scale` shows of each node besides its edge and its circle's colour.
struct Detail
{
    // The circle's outline; without it, the circles are drawn after all the edges, which would
    // darken circles this small.
    bool outline = true;
    bool key = true;
    // A plain node's circle; without it, the edges alone show where the plain nodes are.
    bool plainCircles = true;
    friend bool operator==(Detail, Detail) = default;
};

// A circle shrunk under 3 pixels of radius shows its colour alone, and a key under 6 pixels,
// which could not be read, is left out: both would only hide the colour that marks a node.
// A plain node's circle under a pixel of radius, a speck on its edges, is left out too (the
// whole of a deep tree drawn small beside a handout's step draws its marked nodes and edges).
Detail DetailAt(double scale);

// The intervals of keys of the places on the step's way (TreeLayout::bounds), when they are
// shown: each written in this colour, in the keys' font, on a box of paper that keeps it
// legible over whatever it may cross.
inline constexpr Rgb BoundsInk{0, 70, 170};

// Where a text lies across its box.
enum class Align
{
    Left,
    Right,
    Centre,
};

struct Segment
{
    Point from;
    Point to;
    friend bool operator==(Segment, Segment) = default;
};

// An interval written beside its place.
struct BoundsText
{
    std::string text;
    Point corner; // the box's top-left corner; the text's top is the box's top
    Size size;    // room for the text in any of the painters' fonts
    Align align = Align::Left;
    // An empty place's link, dashed in the intervals' ink: from where its parent's edges
    // start down to the box's top, so that the interval reads as that place's.
    std::optional<Segment> link;
    friend bool operator==(const BoundsText &, const BoundsText &) = default;
};

// The dashes of an empty place's link: this many pixels drawn, as many left out.
inline constexpr int LinkDash = 3;

// The layout's intervals, placed. A node's stands beside its circle, its text's top at its
// key's, on the side away from its parent (the root's on the right), or on the other side when
// only that one lies within the picture clear of the other nodes' circles; when neither side
// does, centred under a node that has nothing below it, else away from the parent. An empty
// place's is
// centred where its node would be, within the picture, hung from its parent by its link. A
// picture that leaves out the keys
// (DetailAt) leaves these out too.
std::vector<BoundsText> BoundsTexts(const TreeLayout &layout);

// The point the view keeps in sight: in practice the keyboard's focus ring, which the student
// moves, else the node the step looks at; none when the picture marks neither.
std::optional<Point> FollowedPoint(const TreeLayout &layout);

// The scroll position (the point of the picture at the view's top-left corner) that shows the
// node at `centre` in a view of `view` size, scrolled to `scroll`, over a picture of `picture`
// size: `scroll` itself when the node's circle is wholly in view; else the least scroll that
// shows the circle with half a level's room around it, kept within the picture.
Point ScrollToShow(Point centre, Point scroll, Size view, Size picture);

// Practice. An empty place offered as an answer is a dashed circle of a node's size in ink,
// over paper. The keyboard's focus ring is a dashed ring in the focus colour around the place.
// An answer's mark is a small disc at the place's upper right holding a tick for a right
// answer and a cross for a wrong one: the shape tells them apart, not the colour alone.
inline constexpr int OpenPlaceDash = 4; // pixels drawn, as many left out
inline constexpr Rgb FocusInk{26, 95, 180};
inline constexpr Ring FocusRing{5, 2};
inline constexpr int FocusDash = 4;
inline constexpr Rgb RightInk{0, 110, 0};
inline constexpr Rgb WrongInk{190, 0, 0};

struct MarkShape
{
    Point centre; // the disc's
    int radius = 9;
    Rgb ink;            // the disc's outline and the strokes
    double width = 2.5; // of the outline and the strokes
    std::vector<Segment> strokes;
};

MarkShape AnswerMarkShape(const AnswerMark &mark);

} // namespace StepLook
