#pragma once

#include "TreeLayout.h"

// A step's picture on paper: which part of the picture a frame shows, at a scale that keeps
// the keys legible. Lengths on paper are millimetres; the picture's are its own units.

// A rectangle of the picture, in its units.
struct PictureRect
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    friend bool operator==(const PictureRect &, const PictureRect &) = default;
};

namespace Paper {

// Keys are printed at least this large, and a small tree no larger than the most.
inline constexpr double LeastKeyPoints = 10;
inline constexpr double MostKeyPoints = 16;

// Millimetres of paper to a unit of the picture when its keys print at `keyPoints`.
double MillimetresPerUnit(double keyPoints);

// The points a key prints at when a unit of the picture is `millimetres` long.
double KeyPointsAt(double millimetres);

// How long one pixel of the picture's painters is on paper: the screen's pixel, 1/96 inch, so
// that outlines and marks keep the widths they have on the screen (StepLook's `pixel`).
inline constexpr double PixelMillimetres = 25.4 / 96;

} // namespace Paper

// The part of the picture anything drawn for its nodes covers: their circles, with room for
// the rings around them. Empty (all zero) for a picture with no node.
PictureRect DrawnPart(const TreeLayout &layout);

// A part of `width` x `height` units that shows the step's way: the node the step looks at
// and the other nodes it marks, then as many of its ancestors as fit, nearest first, then its
// children; centred on them, and kept within the drawn part along an axis where that is the
// longer (centred on the drawn part where it is not). A step that marks no node shows the root
// and its children, so the top of the tree.
PictureRect PartAroundTheWay(const TreeLayout &layout, double width, double height);

// Whether nothing drawn for the nodes (their circles with their rings, their edges) meets the
// rectangle.
bool DrawsNothingIn(const TreeLayout &layout, const PictureRect &rect);

// The rectangle `outer` grown or shrunk about its centre to `width` x `height`.
PictureRect CentredPart(const PictureRect &outer, double width, double height);
