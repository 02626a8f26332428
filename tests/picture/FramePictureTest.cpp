#include "FramePicture.h"

#include "NodeColours.h"
#include "PictureProbe.h"
#include "TransitionRuns.h"
#include "TreePicture.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

// The frames of a transition as the window paints them: at its ends exactly the steps'
// pictures, in between the nodes and keys on their way.

namespace {

// A frame of the transition painted on an image of `size` units, at `ratio` pixels a unit,
// filling `target`.
QImage paintTransition(const LastStep &step, double t, QSize size, QRect target,
                       Marks marks = Marks::Colour, qreal ratio = 1)
{
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black); // anything the painter leaves shows
    QPainter painter(&image);
    TreePicture::PaintTransition(painter, step.before, step.after, t, target, QRect({}, size),
                                 marks);
    return image;
}

// The picture painted as a step shows it, at its own size or scaled into `target`.
QImage paintStep(const TreeLayout &picture, QSize size, QRect target, Marks marks = Marks::Colour,
                 qreal ratio = 1)
{
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter painter(&image);
    TreePicture::PaintScaled(painter, picture, target, QRect({}, size), marks);
    return image;
}

QSize sizeOf(const TreeLayout &layout)
{
    return QSize(layout.size.width, layout.size.height);
}

struct EndRow
{
    const char *name;
    Run run;
    bool shrunk; // into the view's width, as the shrunk view shows a picture
    Marks marks;
    qreal ratio;
};

void PrintTo(const EndRow &row, std::ostream *out)
{
    *out << row.name;
}

class Ends : public testing::TestWithParam<EndRow>
{};

// At t = 1 the frame is the step's picture as it is painted today, pixel for pixel, and at
// t = 0 the picture of the step before.
TEST_P(Ends, AreTheStepsPictures)
{
    const EndRow &row = GetParam();
    const LastStep step = LastStepOf(row.run);
    for (const bool atEnd : {true, false}) {
        const TreeLayout &picture = atEnd ? step.after : step.before;
        SCOPED_TRACE(atEnd ? "at the end" : "at the start");
        const QSize size =
            row.shrunk ? QSize(Geometry::ViewWidth, ShrunkHeight(picture.size)) : sizeOf(picture);
        const QRect target({}, size);
        const QImage frame =
            paintTransition(step, atEnd ? 1 : 0, size, target, row.marks, row.ratio);
        const QImage expected =
            row.shrunk ? paintStep(picture, size, target, row.marks, row.ratio)
                       : TreePicture::PaintedArea(picture, QRect({}, size), row.marks, row.ratio);
        EXPECT_TRUE(SameImage(frame, expected));
        KeepPictureOnFailure(frame, atEnd ? ".end" : ".start");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Transitions, Ends,
    testing::Values(EndRow{"DeleteByPredecessor", Run::DeleteByPredecessor, false, {}, 1},
                    EndRow{"DeleteBySuccessorShapeMarks", Run::DeleteBySuccessor, false,
                           Marks::ColourAndShape, 1},
                    EndRow{"Insert45DenseScreen", Run::Insert45, false, {}, 2},
                    EndRow{"DeleteByPredecessorShrunk", Run::DeleteByPredecessor, true, {}, 1},
                    EndRow{"Insert45ShrunkDenseScreen", Run::Insert45, true, {}, 2}),
    [](const auto &row) { return std::string(row.param.name); });

struct StillRow
{
    const char *name;
    bool shrunk;
    qreal ratio;
};

void PrintTo(const StillRow &row, std::ostream *out)
{
    *out << row.name;
}

class StillFrames : public testing::TestWithParam<StillRow>
{};

// What stands still in a frame is painted as the step's picture paints it, so that nothing
// jumps when a transition starts or ends: a frame of a picture going to itself, with every
// kind of mark, is that picture pixel for pixel.
TEST_P(StillFrames, AreTheStepsPicture)
{
    const StillRow &row = GetParam();
    TreeLayout picture = LastStepOf(Run::DeleteByPredecessor).before; // 50 and 40 red
    picture.bounds = {{picture.nodes[0].centre, true, {}, "(−∞; +∞)"},
                      {{100, 310}, false, {}, "(-5; 5)"}};
    picture.openPlaces = {{20, true, {90, 240}}};
    picture.focusRing = Point{90, 240};
    picture.answerMarks = {{picture.nodes[2].centre, false}};
    const QSize size =
        row.shrunk ? QSize(Geometry::ViewWidth, ShrunkHeight(picture.size)) : sizeOf(picture);
    const QRect whole({}, size);
    QImage frame(size * row.ratio, QImage::Format_RGB32);
    frame.setDevicePixelRatio(row.ratio);
    frame.fill(Qt::black);
    {
        QPainter painter(&frame);
        TreePicture::PaintFrame(painter, Transition::At(picture, picture, 0.5), whole, whole,
                                Marks::ColourAndShape);
    }
    EXPECT_TRUE(
        SameImage(frame, paintStep(picture, size, whole, Marks::ColourAndShape, row.ratio)));
    KeepPictureOnFailure(frame);
}

INSTANTIATE_TEST_SUITE_P(Scales, StillFrames,
                         testing::Values(StillRow{"Natural", false, 1},
                                         StillRow{"NaturalDenseScreen", false, 2},
                                         StillRow{"Shrunk", true, 1},
                                         StillRow{"ShrunkDenseScreen", true, 2}),
                         [](const auto &row) { return std::string(row.param.name); });

class MidFrame : public testing::Test
{
protected:
    QImage image;

    QColor pixel(double x, double y) const { return PixelAt(image, int(x), int(y)); }

    // Dark pixels, as of a key's text, in the part of the picture.
    int inkIn(QRect part) const
    {
        int dark = 0;
        for (int x = part.left(); x <= part.right(); ++x)
            for (int y = part.top(); y <= part.bottom(); ++y)
                dark += pixel(x, y).lightness() < 110;
        return dark;
    }
    // In the box of a key's text at the corner.
    int inkAt(PointF corner) const { return inkIn(QRect(int(corner.x), int(corner.y), 12, 12)); }

    void TearDown() override { KeepPictureOnFailure(image); }
};

// Half way through deleting 50 by its predecessor: the picture, 893 wide, differs from both
// ends; the key 40 is half way up to the root, on no node; 40's old node, half its size and
// half faded, where it was; 35 half way up to its place under 30; the root's node half way
// from red to silver, its key 50 half faded.
TEST_F(MidFrame, ShowsNodesAndKeysOnTheirWay)
{
    const LastStep step = LastStepOf(Run::DeleteByPredecessor);
    const Transition::Frame frame = Transition::At(step.before, step.after, 0.5);
    ASSERT_EQ(frame.size, (Size{893, 449}));
    const QRect whole(0, 0, 893, 449);
    image = paintTransition(step, 0.5, whole.size(), whole);

    EXPECT_FALSE(SameImage(image, TreePicture::PaintedArea(step.before, whole)));
    EXPECT_FALSE(SameImage(image, TreePicture::PaintedArea(step.after, whole)));

    EXPECT_GT(inkAt({381, 95}), 5) << "the key 40 on its way";
    EXPECT_EQ(pixel(370, 98), White) << "and no node around it";
    EXPECT_EQ(pixel(400, 98), White);

    // 40's old node at (360, 170): half faded red within half its radius, white beyond.
    const QColor fading = pixel(360 - 5, 172);
    EXPECT_EQ(fading.red(), 255);
    EXPECT_NEAR(fading.green(), 128, 2);
    EXPECT_EQ(pixel(360 - 10, 172), White);
    EXPECT_EQ(inkIn(QRect(356, 167, 9, 7)), 0) << "its key has left it";

    // 35 at (304.5, 205), whole and silver, with its key.
    EXPECT_EQ(pixel(304 - 10, 205), Silver);
    EXPECT_EQ(pixel(304 + 10, 210), Silver);
    EXPECT_GT(inkAt({299.5, 200}), 5);

    // The root at (446, 30): half way from red to silver, its key faded by half.
    EXPECT_EQ(pixel(446 - 10, 30), QColor(224, 96, 96));
    EXPECT_GT(inkAt({441, 25}), 0);
}

// Inserting 45: half way, the new node is a green circle of half the radius at its place.
TEST_F(MidFrame, GrowsANewNodeIn)
{
    const LastStep step = LastStepOf(Run::Insert45);
    const QRect whole(0, 0, 825, 449);
    image = paintTransition(step, 0.5, whole.size(), whole);
    const QColor halfGreen = pixel(360 - 6, 238); // over white, half opaque, left of its key
    EXPECT_NEAR(halfGreen.red(), (25 + 255) / 2, 2);
    EXPECT_NEAR(halfGreen.green(), (177 + 255) / 2, 2);
    EXPECT_NEAR(halfGreen.blue(), 255 / 2, 2);
    EXPECT_EQ(pixel(360 + 10, 240), White);
    EXPECT_EQ(pixel(360, 240 - 10), White);
    EXPECT_EQ(pixel(309 - 10, 170), QColor(224, 96, 96)) << "40 on its way from red to silver";
}

} // namespace
