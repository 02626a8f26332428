#pragma once

#include <QList>
#include <QPoint>
#include <QRect>

#include <optional>

// Where the program's windows go on the screens. Rectangles are frames (title bar and border
// included) in screen coordinates; screens are their available areas (without panels).

// The frame's top left corner moved up and left just enough for the frame to lie on the
// screen; a frame that lies on it stays. A frame larger than the screen keeps to its top or
// left edge, so that the title bar and the menu stay in reach.
QPoint FittedOnScreen(const QRect &frame, const QRect &screen);

// Where the explanations window's frame of this size goes beside the main window's frame, and
// where the main window's frame goes then:
// - at `saved`, the place the user moved the window to in an earlier run, when the frame lies
//   there wholly on one of the screens;
// - else to the right of the main window, then to its left, where that lies on the main
//   window's screen;
// - else, where the screen is wide enough for both side by side, at the screen's right edge,
//   the main window moved left just enough to stand beside it;
// - else in the first corner of that screen (top right, bottom right, bottom left, top left)
//   where it covers none of the main window's buttons, or, when every corner covers some, the
//   corner that covers fewest.
// The main window stays where it is but in the third case.
struct ExplanationsPlacement
{
    QPoint explanations;
    QPoint main;
};
ExplanationsPlacement ExplanationsPlace(QSize frame, std::optional<QPoint> saved,
                                        const QList<QRect> &screens, const QRect &mainFrame,
                                        const QRect &mainScreen, const QList<QRect> &buttons);
