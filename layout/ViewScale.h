#pragma once

#include "TreeLayout.h"

// How large a view shows the picture of a step: the part of the picture the step is drawn on,
// the scale that shows that part whole in a view, the scales a phone's view and a presentation
// view keep to so that the keys can be read, and the steps of the user's zoom. A front end
// measures its own view and font and passes them in.

struct Area
{
    Point corner;
    Size size;
    friend bool operator==(Area, Area) = default;
};

// What is drawn of the step: each node with its rings and key, the empty places offered and
// the focus ring, the marks of an answer and the intervals, with a margin, within the picture.
// The whole picture when nothing is drawn on it.
Area DrawnArea(const TreeLayout &layout);

struct ScaleRange
{
    double least = 1;
    double most = 1;
    friend bool operator==(ScaleRange, ScaleRange) = default;
};

// A phone's view: the keys never smaller than at natural size (11 pixels), a small tree at
// most twice as large.
ScaleRange CompactScales();

// A key's digits are at least this share of the screen's height in the presentation view.
inline constexpr double PresentationKeyShare = 0.03;

// The presentation view on a screen `screenHeight` pixels high, where the keys' digits are
// `digitHeight` pixels high at natural size: never below natural size, the digits at least
// PresentationKeyShare of the screen's height; a small tree at most twice that.
ScaleRange PresentationScales(int screenHeight, double digitHeight);

// The scale that shows an `area` whole in a `view`, kept within the range: a tree too large
// for the view at the least scale is shown at that scale, and the view follows its step.
double ViewScale(Size area, Size view, ScaleRange range);

// The user's zoom over the view's own scale: 1 shows the view as it is; each step in or out
// multiplies or divides by Step, within Least..Most.
namespace Zoom {
inline constexpr double Step = 1.25;
inline constexpr double Least = 0.1;
inline constexpr double Most = 8;
double Kept(double zoom); // within Least..Most; 1 for what is not a number
double In(double zoom);
double Out(double zoom);
} // namespace Zoom
