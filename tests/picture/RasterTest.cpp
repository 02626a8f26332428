/*
 * Draws on small rasters and reads pixels back from image(), so that exact colours and exact edges
 * are checked, not only a rough likeness. Colours are state on the raster: a test sets the pen,
 * brush or font colour first, and the drawing calls after it use what is set then. The early tests
 * fix the bounds of single shapes. The last one replays random drawings on a whole raster and on
 * parts of it and compares them pixel by pixel.
 */
#include "Raster.h"

#include "NodeColours.h"
#include "PictureProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {

const QColor Blue(0, 0, 255); // no colour of a step's picture

TEST(Raster, StartsWhite)
{
    Raster r(822, 449);
    EXPECT_EQ(r.area(), QRect(0, 0, 822, 449));
    EXPECT_EQ(r.image().size(), QSize(822, 449));
    // Columns run from 0 to 821 and rows from 0 to 448, so the two points are opposite corners.
    EXPECT_TRUE(HasColour(r.image(), 0, 0, White));
    EXPECT_TRUE(HasColour(r.image(), 821, 448, White));
}

TEST(Raster, RectangleFillsUpToButNotIncludingTheSecondCorner)
{
    Raster r(40, 40);
    r.BrushColor = Red;
    r.PenColor = Black;
    // Covers columns 10 to 19 and rows 10 to 14. The outline lies inside these bounds, so column
    // 20 and row 15 stay white.
    r.Rectangle(10, 10, 20, 15);
    const QImage &img = r.image();
    EXPECT_TRUE(HasColour(img, 10, 10, Black));
    EXPECT_TRUE(HasColour(img, 19, 14, Black));
    EXPECT_TRUE(HasColour(img, 15, 12, Red));
    EXPECT_TRUE(HasColour(img, 20, 12, White));
    EXPECT_TRUE(HasColour(img, 15, 15, White));
    EXPECT_TRUE(HasColour(img, 9, 12, White));
    KeepPictureOnFailure(img);
}

TEST(Raster, EllipseIsInscribedInItsBoxWithExactColours)
{
    Raster r(40, 40);
    r.BrushColor = Red;
    r.PenColor = Black;
    r.Ellipse(5, 5, 35, 35); // centre (20, 20), radius 15
    const QImage &img = r.image();
    EXPECT_TRUE(HasColour(img, 20, 20, Red));
    EXPECT_TRUE(HasColour(img, 5, 20, Black));
    EXPECT_TRUE(HasColour(img, 20, 5, Black));
    EXPECT_TRUE(HasColour(img, 4, 20, White));
    EXPECT_TRUE(HasColour(img, 35, 20, White));
    // It is 14 left of and 14 above the centre, about 19.8 away, more than the radius of 15.
    EXPECT_TRUE(HasColour(img, 6, 6, White)); // a corner of the box lies outside the circle
    KeepPictureOnFailure(img);
}

TEST(Raster, TextStandsOnAnOpaqueBoxOfTheFillColour)
{
    Raster r(60, 30);
    r.BrushColor = Red;
    r.FontColor = Black;
    r.TextOut(10, 10, QStringLiteral("-99"));
    const QImage &img = r.image();
    EXPECT_TRUE(HasColour(img, 10, 10, Red)); // the box's corner, left of the minus sign
    // Pure red has a lightness of about 127, so the box itself does not count below 80.
    int dark = 0;
    for (int x = 10; x < 30; ++x)
        for (int y = 10; y < 22; ++y)
            dark += img.pixelColor(x, y).lightness() < 80;
    EXPECT_GT(dark, 10) << "the text itself is drawn";
    EXPECT_TRUE(HasColour(img, 9, 10, White));
    KeepPictureOnFailure(img);
}

// A line covers both its ends and one pixel for each step along its longer side, each within a
// pixel of the exact line; the next line starts where it ended.
TEST(Raster, LineTakesOnePixelOfEachStepBothEndsIncluded)
{
    // Flat, upright, diagonal, shallow and steep lines, some drawn both ways, and one of no
    // length.
    const QLine lines[] = {{2, 5, 30, 5},    {30, 5, 2, 5},   {7, 1, 7, 33},  {3, 3, 30, 30},
                           {30, 3, 3, 30},   {1, 2, 37, 11},  {37, 11, 1, 2}, {4, 1, 9, 38},
                           {20, 20, 20, 20}, {1, 30, 38, 28}, {35, 36, 2, 10}};
    for (const QLine &line : lines) {
        SCOPED_TRACE(testing::Message() << "line from (" << line.x1() << ", " << line.y1()
                                        << ") to (" << line.x2() << ", " << line.y2() << ")");
        Raster r(40, 40);
        r.PenColor = Red;
        r.MoveTo(line.x1(), line.y1());
        r.LineTo(line.x2(), line.y2());
        r.PenColor = Blue;
        // Runs straight down to the last row and meets the first line only at their shared pixel,
        // so exactly one red pixel is lost.
        r.LineTo(line.x2(), 39); // from where the first line ended
        const QImage &img = r.image();
        // A line of no length has its only pixel painted over in blue, so no red start is left to
        // find.
        if (line.p1() != line.p2()) {
            EXPECT_TRUE(HasColour(img, line.x1(), line.y1(), Red));
        }
        EXPECT_TRUE(HasColour(img, line.x2(), 39, Blue));
        const int dx = line.dx(), dy = line.dy();
        const bool alongX = std::abs(dx) >= std::abs(dy);
        // From (2, 5) to (30, 5) the line takes 29 pixels; one turns blue, so 28 stay red.
        int red = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                if (img.pixelColor(x, y) != Red)
                    continue;
                ++red;
                // Without this the distance below would divide by zero.
                if (dx == 0 && dy == 0)
                    continue;
                // Its distance from the exact line, across the longer side.
                const double off = alongX ? y - (line.y1() + double(dy) * (x - line.x1()) / dx)
                                          : x - (line.x1() + double(dx) * (y - line.y1()) / dy);
                // From (1, 2) to (37, 11) the exact line is at y = 3 for x = 5; there 2 and 4 are
                // already a full pixel off and fail.
                EXPECT_LT(std::abs(off), 1) << "pixel (" << x << ", " << y << ")";
            }
        // The second line covers the first one's end.
        EXPECT_EQ(red + 1, std::max(std::abs(dx), std::abs(dy)) + 1);
    }
}

TEST(Raster, WhiteningAfterDrawingLeavesNoTrace)
{
    Raster r(100, 80);
    r.BrushColor = Red;
    r.PenColor = Black;
    r.Ellipse(10, 10, 40, 40);
    r.MoveTo(0, 79);
    r.LineTo(99, 0);
    r.TextOut(50, 50, QStringLiteral("42"));
    r.BrushColor = White;
    // The pen must be white too, or the rectangle's own outline would remain.
    r.PenColor = White;
    r.Rectangle(0, 0, 100, 80);

    QImage white(100, 80, QImage::Format_RGB32);
    white.fill(Qt::white);
    EXPECT_EQ(r.image(), white);
    KeepPictureOnFailure(r.image());
}

// The same drawing on a raster of the whole picture and on rasters of parts of it: each part
// holds exactly its pixels of the whole, wherever the part cuts a line, a circle or a text.
TEST(Raster, APartHoldsThePixelsOfTheWhole)
{
    // The fixed seed repeats the run, but the distribution's results may differ between standard
    // libraries.
    std::mt19937 random(17);
    auto pick = [&](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    const QColor fills[] = {White, Red, Blue, Silver};
    const QString texts[] = {QStringLiteral("7"), QStringLiteral("-99"), QStringLiteral("42")};
    const QRect whole(0, 0, 300, 200);
    for (int round = 0; round < 30; ++round) {
        // One drawing, as a list of calls made on any raster.
        std::vector<std::function<void(Raster &)>> calls;
        for (int n = 0; n < 12; ++n) {
            // The ranges reach 20 pixels past the picture, so shapes also start, end or lie
            // outside it.
            const int x = pick(-20, 319), y = pick(-20, 219), x2 = pick(-20, 319),
                      y2 = pick(-20, 219), r = pick(1, 40);
            const QColor fill = fills[pick(0, 3)];
            const QString text = texts[pick(0, 2)];
            switch (pick(0, 3)) {
            case 0:
                // Captured by value, as the calls run after this iteration's variables are gone.
                calls.push_back([=](Raster &raster) {
                    raster.PenColor = Black;
                    raster.MoveTo(x, y);
                    raster.LineTo(x2, y2);
                });
                break;
            case 1:
                calls.push_back([=](Raster &raster) {
                    raster.BrushColor = fill;
                    raster.Ellipse(x - r, y - r, x + r, y + r);
                });
                break;
            case 2:
                calls.push_back([=](Raster &raster) {
                    raster.BrushColor = fill;
                    raster.TextOut(x, y, text);
                });
                break;
            default:
                calls.push_back([=](Raster &raster) {
                    raster.BrushColor = fill;
                    raster.Rectangle(x, y, x2, y2);
                });
            }
        }
        // Colours carry over from call to call, so each area gets a new raster and the full list
        // in order.
        auto draw = [&](QRect area) {
            auto raster = std::make_unique<Raster>(area);
            for (const auto &call : calls)
                call(*raster);
            return QImage(raster->image());
        };
        const QImage all = draw(whole);
        for (int n = 0; n < 10; ++n) {
            // The corner lies in the picture and both sides are at least 1, so the clipped part is
            // never empty: x = 290 with width 50 leaves 10 columns.
            QRect part(pick(0, 299), pick(0, 199), pick(1, 120), pick(1, 80));
            if (n % 4 == 3)
                part.setWidth(1);
            part = part.intersected(whole);
            ASSERT_TRUE(SameImage(draw(part), all.copy(part)))
                << "round " << round << ", part at (" << part.x() << ", " << part.y() << ") of "
                << part.width() << " x " << part.height();
        }
    }
}

} // namespace
