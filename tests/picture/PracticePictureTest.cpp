#include "Lesson.h"
#include "PictureProbe.h"
#include "StepLook.h"
#include "TreePicture.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

QColor colourOf(Rgb rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

QPoint at(Point p)
{
    return QPoint(p.x, p.y);
}

// Insert 35 into 50 30 70 20 40 in practice, answered as far as the place below 40.
class PracticePicture : public testing::Test
{
protected:
    Lesson lesson;
    QImage image; // painted last; kept when the test fails

    void SetUp() override
    {
        lesson.CreateFromKeys({50, 30, 70, 20, 40});
        lesson.Practise(true);
        lesson.ChooseAction(Operation::Insert);
        lesson.EditKey("35");
        lesson.Next();
        for (const std::int32_t key : {50, 30, 40})
            lesson.Answer(NodePlace(key));
    }
    void TearDown() override { KeepPictureOnFailure(image); }

    const TreeLayout &picture() const { return lesson.Picture(); }
    void paint()
    {
        image = TreePicture::PaintedArea(picture(),
                                         QRect(0, 0, picture().size.width, picture().size.height));
    }
    Point centreOf(std::int32_t key) const { return *CentreOf(picture(), NodePlace(key)); }

    // The ink pixels of a node's outline around the centre, but for its edge from above.
    int inkAround(Point centre) const
    {
        int count = 0;
        const int r = Geometry::NodeRadius;
        for (int y = centre.y - r + 4; y <= centre.y + r + 1; ++y)
            for (int x = centre.x - r - 1; x <= centre.x + r + 1; ++x) {
                const double d = std::hypot(x - centre.x, y - centre.y);
                count +=
                    d >= r - 2 && d <= r + 1 && PixelAt(image, x, y) == colourOf(StepLook::Ink);
            }
        return count;
    }

    // How many of the pixels on the circle of this radius around the centre are in the colour.
    int onCircle(Point centre, double radius, QColor colour) const
    {
        int count = 0;
        for (int step = 0; step < 360; ++step) {
            const double angle = step * std::numbers::pi / 180;
            const int x = int(std::lround(centre.x + radius * std::cos(angle)));
            const int y = int(std::lround(centre.y + radius * std::sin(angle)));
            count += PixelAt(image, x, y) == colour;
        }
        return count;
    }
};

// The two empty places below 40 are dashed circles of a node's size on paper: some of the
// outline is ink, some is left out, and the inside is paper.
TEST_F(PracticePicture, OpenPlacesAreDashedCircles)
{
    ASSERT_EQ(picture().openPlaces.size(), 2u);
    paint();
    // The ink of a node's solid outline (70 has no edge below it to count).
    const int solid = inkAround(centreOf(70));
    for (const OpenPlace &place : picture().openPlaces) {
        const int ink = inkAround(place.centre);
        EXPECT_GT(ink, solid / 3) << "the outline is drawn";
        EXPECT_LT(ink, solid * 3 / 4) << "and dashed";
        EXPECT_TRUE(HasColour(image, place.centre.x, place.centre.y, colourOf(StepLook::Paper)));
        EXPECT_GT(place.centre.y, centreOf(40).y);
    }
}

// The keyboard's focus ring is a dashed ring in its own colour around the place.
TEST_F(PracticePicture, FocusRingIsDashedAroundThePlace)
{
    lesson.FocusKey(40);
    paint();
    const StepLook::Ring ring = StepLook::FocusRing;
    const double radius = Geometry::NodeRadius + ring.gap + ring.width / 2;
    const int focus = onCircle(centreOf(40), radius, colourOf(StepLook::FocusInk));
    EXPECT_GT(focus, 60);
    EXPECT_LT(focus, 300) << "dashed";
    EXPECT_EQ(onCircle(centreOf(30), radius, colourOf(StepLook::FocusInk)), 0);
}

// The wrong place answered gets a cross in the wrong ink, the place the key went a tick in the
// right ink, each on a disc of paper at the place's upper right.
TEST_F(PracticePicture, AWrongAnswerMarksBothPlaces)
{
    ASSERT_EQ(picture().openPlaces.size(), 2u);
    const OpenPlace right =
        picture().openPlaces[0].left ? picture().openPlaces[1] : picture().openPlaces[0];
    lesson.Answer(EmptyPlace(40, false));
    ASSERT_FALSE(lesson.Practice().verdict->right);
    paint();
    const QPoint cross = at(right.centre) + QPoint(14, -14);
    const QPoint tick = at(centreOf(35)) + QPoint(14, -14);
    // The cross's strokes meet at its middle; the tick's bend is below its middle.
    EXPECT_TRUE(HasColour(image, cross.x(), cross.y(), colourOf(StepLook::WrongInk)));
    EXPECT_TRUE(HasColour(image, tick.x() - 2, tick.y() + 3, colourOf(StepLook::RightInk)));
    for (const QPoint mark : {cross, tick}) {
        EXPECT_TRUE(HasColour(image, mark.x(), mark.y() + 6, colourOf(StepLook::Paper)))
            << "the disc is paper inside";
        EXPECT_FALSE(image.pixelColor(mark + QPoint(9, 0)) == colourOf(StepLook::Paper) &&
                     image.pixelColor(mark + QPoint(8, 0)) == colourOf(StepLook::Paper))
            << "the disc is outlined";
    }
    int wrongInk = 0, rightInk = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            wrongInk += image.pixelColor(x, y) == colourOf(StepLook::WrongInk);
            rightInk += image.pixelColor(x, y) == colourOf(StepLook::RightInk);
        }
    EXPECT_GT(wrongInk, 20);
    EXPECT_GT(rightInk, 20);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colourOf(StepLook::WrongInk)) {
                ASSERT_LE((QPoint(x, y) - cross).manhattanLength(), 20) << "only the cross";
            }
        }
    }
}

// A shrunk picture still shows the marks, where the picture's places shrink to.
TEST_F(PracticePicture, AShrunkPictureShowsTheMarks)
{
    lesson.Answer(EmptyPlace(40, false));
    const Size size = picture().size;
    image = QImage(size.width / 2, size.height / 2, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        TreePicture::PaintScaled(painter, picture(), image.rect(), image.rect());
    }
    const QPoint cross = (at(picture().answerMarks[0].centre) + QPoint(14, -14)) / 2;
    int reddish = 0;
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) {
            const QColor c = PixelAt(image, cross.x() + dx, cross.y() + dy);
            reddish += c.red() > 120 && c.green() < 100 && c.blue() < 100;
        }
    EXPECT_GT(reddish, 0);
}

} // namespace
