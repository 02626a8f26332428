#include "PictureTap.h"

#include <algorithm>
#include <cmath>

PictureTap TapOnPicture(double x, double y, double shownWidth, double shownHeight, Size picture,
                        Pointer pointer)
{
    // Each shown pixel stands for this many of the picture's: more in a shrunk or zoomed-out
    // view, fewer when zoomed in.
    const double across = shownWidth > 0 ? picture.width / shownWidth : 1;
    const double down = shownHeight > 0 ? picture.height / shownHeight : 1;
    const int slack = pointer == Pointer::Mouse ? MouseSlack : FingerSlack;
    return {{int(std::floor(x * across)), int(std::floor(y * down))},
            int(std::lround(slack * std::max(across, down)))};
}
