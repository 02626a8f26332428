#pragma once

#include "TreeLayout.h"

// A press on the picture as a view shows it, at any zoom or shrink: where it is in the
// picture's own pixels, and how far around a circle it still counts as on it. The slack is
// the same on the screen whatever the view's scale: a mouse points finely, a finger or a pen
// less so.
enum class Pointer
{
    Mouse,
    Finger,
};

struct PictureTap
{
    Point point;
    int slack = 0; // in the picture's pixels
};

inline constexpr int MouseSlack = 4;   // screen pixels
inline constexpr int FingerSlack = 10; // screen pixels

// (x, y) is the press in the view's pixels from the shown picture's top left corner, `shown`
// the picture's size there.
PictureTap TapOnPicture(double x, double y, double shownWidth, double shownHeight, Size picture,
                        Pointer pointer);
