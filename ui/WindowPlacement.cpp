/*
 * Computes window positions from rectangles alone, without touching a window. ExplanationsPlace
 * tries its choices in order and returns the first that fits; the last, a screen corner, needs no
 * fit, so there is always an answer.
 */
#include "WindowPlacement.h"

#include <algorithm>

namespace {

// The gap between the main window and the explanations window beside it.
constexpr int Gap = 8;

bool liesOnAny(const QRect &frame, const QList<QRect> &screens)
{
    return std::any_of(screens.begin(), screens.end(),
                       [&frame](const QRect &screen) { return screen.contains(frame); });
}

int coveredButtons(const QRect &frame, const QList<QRect> &buttons)
{
    return int(std::count_if(buttons.begin(), buttons.end(),
                             [&frame](const QRect &button) { return frame.intersects(button); }));
}

} // namespace

QPoint FittedOnScreen(const QRect &frame, const QRect &screen)
{
    // QRect's right() is left + width - 1, hence the + 1: on a screen from 0 to 1919, a frame 400
    // wide starts at 1520 at most. The outer max wins for a frame wider than the screen.
    const int x =
        std::max(screen.left(), std::min(frame.left(), screen.right() + 1 - frame.width()));
    const int y =
        std::max(screen.top(), std::min(frame.top(), screen.bottom() + 1 - frame.height()));
    return {x, y};
}

ExplanationsPlacement ExplanationsPlace(QSize frame, std::optional<QPoint> saved,
                                        const QList<QRect> &screens, const QRect &mainFrame,
                                        const QRect &mainScreen, const QList<QRect> &buttons)
{
    const QPoint mainStays = mainFrame.topLeft();
    if (saved && liesOnAny(QRect(*saved, frame), screens))
        return {*saved, mainStays};

    // Beside the main window, level with its top as far as the screen allows.
    const int top = FittedOnScreen(QRect(mainFrame.topLeft(), frame), mainScreen).y();
    for (const int left : {mainFrame.right() + 1 + Gap, mainFrame.left() - Gap - frame.width()}) {
        const QRect beside(QPoint(left, top), frame);
        if (mainScreen.contains(beside))
            return {beside.topLeft(), mainStays};
    }

    const int right = std::max(mainScreen.left(), mainScreen.right() + 1 - frame.width());
    // With the same numbers and a main window 1000 wide, right is 1520 and mainLeft is 1520 - 8 -
    // 1000 = 512, which fits.
    const int mainLeft = right - Gap - mainFrame.width();
    if (mainLeft >= mainScreen.left() && frame.height() <= mainScreen.height())
        return {{right, top}, {mainLeft, mainFrame.top()}};

    const int bottom = std::max(mainScreen.top(), mainScreen.bottom() + 1 - frame.height());
    const QPoint corners[] = {{right, mainScreen.top()},
                              {right, bottom},
                              {mainScreen.left(), bottom},
                              mainScreen.topLeft()};
    // min_element returns the first of equal minima, so the order of the corners above is their
    // order of preference.
    return {*std::min_element(std::begin(corners), std::end(corners),
                              [&](const QPoint &a, const QPoint &b) {
                                  return coveredButtons(QRect(a, frame), buttons) <
                                         coveredButtons(QRect(b, frame), buttons);
                              }),
            mainStays};
}
