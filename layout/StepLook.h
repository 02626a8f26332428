#pragma once

#include "TreeLayout.h"

#include <cstdint>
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

// The rings drawn around the node's circle, in order.
std::vector<Ring> RingsOf(const PlacedNode &node, Marks marks, double pixel);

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
    friend bool operator==(Detail, Detail) = default;
};

// A circle shrunk under 3 pixels of radius shows its colour alone, and a key under 6 pixels,
// which could not be read, is left out: both would only hide the colour that marks a node.
Detail DetailAt(double scale);

// The scroll position (the point of the picture at the view's top-left corner) that shows the
// node at `centre` in a view of `view` size, scrolled to `scroll`, over a picture of `picture`
// size: `scroll` itself when the node's circle is wholly in view; else the least scroll that
// shows the circle with half a level's room around it, kept within the picture.
Point ScrollToShow(Point centre, Point scroll, Size view, Size picture);

} // namespace StepLook
